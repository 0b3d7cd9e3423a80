#include "app/scene/rate_us_window.h"

#include "app/assets/game_assets.h"
#include "app/assets/menu_sprites.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/panel_fit.h"
#include "app/scene/store_settings.h"
#include "app/scene/theme_palette.h"
#include "app/scene/ui_builder.h"
#include "engine/ui/button.h"
#include "ui/focus_ring.h"
#include "ui/rate_us_manger.h"

namespace app {

using engine::Vector2;

game::RateUsManger* RateUsWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "RateUs", {840.f, 1000.f}, look);
  auto* rating = parts.root->AddComponent<game::RateUsManger>();
  rating->RateUI = parts.mainUI;
  rating->Link = StoreSettings::kStorePage;
  engine::GameObject* panel = parts.panel;
  const engine::Color gold = PieceColours()[4].base;

  DialogFrame::Badge(panel, menu_sprites::kStar, gold, 350.f);
  DialogFrame::Title(panel, "AppName", 225.f, look);
  // The stars hand over to the store's own review, where there is one.
  engine::GameObject* stars = UiBuilder::Rect(panel, "Stars", {0.f, 115.f}, {520.f, 100.f});
  for (int i = 0; i < 5; ++i) {
    UiBuilder::Image(stars, "Star" + std::to_string(i + 1), MenuSprites::Sprite(menu_sprites::kStar), gold,
                     {-208.f + 104.f * static_cast<float>(i), 0.f}, {88.f, 88.f});
  }
  auto* starHit = stars->AddComponent<engine::Image>();
  starHit->color = engine::Color::clear();
  stars->AddComponent<engine::Button>()->onClick.AddListener([rating] { rating->OpenReview(); });
  DialogFrame::Message(panel, "TxtRateDetail", -45.f, 170.f, look);
  DialogFrame::TextButton(panel, "RateBtn", "TxtRate", {0.f, -225.f}, {520.f, 124.f}, true, look,
                          [rating] { rating->OpenUrl(); });
  engine::Button* never = DialogFrame::TextButton(panel, "NeverBtn", "BtnSkip", {0.f, -380.f}, {520.f, 108.f}, false,
                                                  look, [rating] { rating->NeverShow(); });
  engine::Button* close =
      DialogFrame::CloseButton(panel, "CloseBtn", {350.f, 430.f}, look, [rating] { rating->RateUIHide(); });
  rating->NeverBtn = never->gameObject();
  rating->CloseBtn = close->gameObject();
  // On keys the prompt opens on "later": Return after a game must not leave for the store.
  close->gameObject()->AddComponent<game::KeyDefault>();
  never->gameObject()->SetActive(false);
  // Opened with its close button, the dialog has no never-ask button: the panel ends below
  // the rate button with the margin it keeps under the never-ask one.
  auto* fit = panel->AddComponent<PanelFit>();
  fit->optional = never->gameObject();
  fit->band = 147.f;
  return rating;
}

}  // namespace app
