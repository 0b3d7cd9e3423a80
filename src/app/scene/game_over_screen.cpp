#include "app/scene/game_over_screen.h"

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/game_over.h"

namespace app {

using engine::Color;
namespace names = asset_names;

game::GameOver* GameOverScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "GameOver");
  engine::GameObject* ui = UiBuilder::Stretched(screen, "GameOverUI");
  // The dimmer takes the pointer, so nothing under the screen can be played.
  engine::Image* dimmer = UiBuilder::Image(ui, "Dimmer", nullptr, {0.f, 0.f, 0.f, 0.55f}, {0.f, 0.f}, {0.f, 0.f}, true);
  dimmer->gameObject()->transform().Stretch();

  engine::Image* panel = UiBuilder::Image(ui, "Panel", GameAssets::Sprite(names::kPanel), dark.panel, {0.f, 40.f},
                                          {860.f, 900.f});
  look.Add(panel, dark.panel, light.panel);
  engine::GameObject* p = panel->gameObject();
  engine::Text* reason = UiBuilder::Label(p, "txtGameOverReason", "", 64, dark.text, {0.f, 330.f}, {760.f, 140.f},
                                          engine::TextAnchor::MiddleCenter, true);
  // A long reason (Tamil) takes two lines rather than shrinking.
  reason->wrap = true;
  UiBuilder::FollowLanguageFont(reason);
  look.Add(reason, dark.text, light.text);
  engine::Text* score = UiBuilder::Label(p, "txtScore", "0", 150, dark.text, {0.f, 120.f}, {760.f, 200.f},
                                         engine::TextAnchor::MiddleCenter, true);
  look.Add(score, dark.text, light.text);
  UiBuilder::Image(p, "BestCrown", GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base, {0.f, -40.f},
                   {72.f, 72.f});
  engine::Text* best = UiBuilder::Label(p, "txtBestScore", "", 52, dark.textMuted, {0.f, -120.f}, {760.f, 120.f});
  UiBuilder::FollowLanguageFont(best);
  look.Add(best, dark.textMuted, light.textMuted);
  UiBuilder::Button(p, "RetryBtn", GameAssets::Sprite(names::kCircle), dark.accent, {0.f, -300.f}, {180.f, 180.f},
                    GameAssets::Sprite(names::kRestartIcon), Color::white(), [] {
                      if (game::GameOver* over = game::GameOver::instance) over->OnRetryButtonPressed();
                    });

  auto* gameOver = screen->AddComponent<game::GameOver>();
  gameOver->GameOverUI = ui;
  gameOver->txtScore = score;
  gameOver->txtBestScore = best;
  gameOver->txtGameOverReason = reason;
  ui->SetActive(false);
  return gameOver;
}

}  // namespace app
