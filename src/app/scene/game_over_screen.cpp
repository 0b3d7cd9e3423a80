/*
 * Builds the game-over screen as a tree: an outer object that stays active, an inner one that is
 * hidden at the end of the build, and under that a dimmer and a panel with the labels and buttons.
 * Parts that change with the theme are registered with the ThemedLook as a dark and a light
 * colour; the rest keep the colour they are made with. The button handlers capture nothing and
 * look up the live instance on each press. The GameOver and WindowAnimeManager components come
 * last, because they are linked to the objects built before them.
 */
#include "app/scene/game_over_screen.h"

#include <functional>
#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "game/common/find_object.h"
#include "services/share_manager.h"
#include "ui/daily_challenge.h"
#include "ui/focus_ring.h"
#include "ui/game_over.h"
#include "ui/input_manager.h"
#include "ui/records_screen.h"
#include "ui/window_anime_manager.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

// The two corner buttons are placed from this size: 880 / 2 - 80 = 360 and 1240 / 2 - 80 = 540, so
// they stay 80 units inside the edges when it changes. The other positions are fixed offsets and
// have to be moved by hand.
constexpr Vector2 kPanelSize{880.f, 1240.f};

// Calls the given member on the live GameOver, so a handler needs no captured pointer that could
// outlive the screen. Without an instance the press does nothing.
void WithGameOver(void (game::GameOver::*handler)()) {
  if (game::GameOver* over = game::GameOver::instance) (over->*handler)();
}

// A round button with an icon and a caption under it.
engine::Button* RoundButton(engine::GameObject* panel, const std::string& name, const char* icon,
                            const char* captionKey, Vector2 at, float side, Color backdrop, Color iconColour,
                            ThemedLook& look, std::function<void()> onClick) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::Button* button = UiBuilder::Button(panel, name, GameAssets::Sprite(names::kCircle), backdrop, at,
                                             {side, side}, GameAssets::Sprite(icon), iconColour, std::move(onClick));
  // The caption's centre lies 44 units below the button's lower edge. For the retry button, at y
  // -170 with a side of 230, that is -170 - 115 - 44 = -329.
  engine::Text* caption = UiBuilder::Label(panel, name + "Caption", "", 40, dark.textMuted,
                                           at - Vector2{0.f, side / 2.f + 44.f}, {260.f, 90.f});
  Localize(caption, captionKey);
  // Only the caption is registered here. Backdrop and icon are left to the caller, since the retry
  // button keeps its accent and white in both themes.
  look.Add(caption, dark.textMuted, light.textMuted);
  return button;
}

}  // namespace

// The returned component is owned by the screen object, which itself hangs under the canvas, so
// the caller must not delete it.
game::GameOver* GameOverScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "GameOver");
  // This inner object is what gets hidden and shown. The components sit on the outer one, which is
  // not switched off with it.
  engine::GameObject* ui = UiBuilder::Stretched(screen, "GameOverUI");
  // The dimmer takes the pointer, so nothing under the screen can be played; its alpha is
  // the window animation's.
  engine::Image* dimmer = UiBuilder::Image(ui, "Dimmer", nullptr, {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, true);
  // Made with no size of its own and then stretched, so it covers its parent whatever the window's
  // shape.
  dimmer->gameObject()->transform().Stretch();

  engine::Image* panel =
      UiBuilder::Image(ui, "Panel", GameAssets::Sprite(names::kPanel), dark.panel, {0.f, 20.f}, kPanelSize, true);
  look.Add(panel, dark.panel, light.panel);
  engine::GameObject* p = panel->gameObject();

  engine::Text* title = UiBuilder::Label(p, "txtTitle", "", 80, dark.text, {0.f, 500.f}, {580.f, 170.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, "TxtGameOver");
  look.Add(title, dark.text, light.text);
  // Not registered with the look: the reason keeps the first piece colour in both themes, and only
  // its font follows the language.
  engine::Text* reason = UiBuilder::Label(p, "txtGameOverReason", "", 52, PieceColours()[0].base, {0.f, 390.f},
                                          {760.f, 120.f}, engine::TextAnchor::MiddleCenter, true);
  FollowLanguageFont(reason);
  engine::Image* scorePlate = UiBuilder::Image(p, "ScorePlate", GameAssets::Sprite(names::kPanel), dark.boardPlate,
                                               {0.f, 160.f}, {660.f, 320.f});
  look.Add(scorePlate, dark.background, light.background);
  // Score, crown and best line are children of the plate, so their positions count from its
  // centre. The best line at -95 with a height of 110 reaches down to -150, just inside the
  // plate's edge at -160.
  engine::Text* score = UiBuilder::Label(scorePlate->gameObject(), "txtScore", "0", 170, dark.text, {0.f, 40.f},
                                         {600.f, 200.f}, engine::TextAnchor::MiddleCenter, true);
  look.Add(score, dark.text, light.text);
  UiBuilder::Image(scorePlate->gameObject(), "BestCrown", GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base,
                   {-190.f, -95.f}, {60.f, 60.f});
  engine::Text* best = UiBuilder::Label(scorePlate->gameObject(), "txtBestScore", "", 50, dark.textMuted, {50.f, -95.f},
                                        {400.f, 110.f}, engine::TextAnchor::MiddleLeft);
  // The best line is in the player's language, as on the game-play screen.
  FollowLanguageFont(best);
  look.Add(best, dark.textMuted, light.textMuted);

  // The buttons stand 270 apart and their captions are 260 wide, which leaves 10 units between
  // neighbours; a wider caption box would overlap the next one.
  RoundButton(p, "HomeBtn", names::kHomeIcon, "BtnHome", {-270.f, -190.f}, 170.f, dark.background, dark.text, look,
              [] { WithGameOver(&game::GameOver::OnHomeButtonPressed); });
  RoundButton(p, "RetryBtn", names::kRestartIcon, "BtnRetry", {0.f, -170.f}, 230.f, dark.accent, Color::white(), look,
              [] { WithGameOver(&game::GameOver::OnRetryButtonPressed); })
      ->gameObject()
      ->AddComponent<game::KeyDefault>();
  RoundButton(p, "ShareBtn", names::kShareIcon, "BtnShare", {270.f, -190.f}, 170.f, dark.background, dark.text, look,
              [] {
                // The screen's own handler runs first, and also when there is no ShareManager;
                // only the steps after it need one.
                WithGameOver(&game::GameOver::OnShareButtonPressed);
                auto* share = game::FindObjectOfType<game::ShareManager>();
                if (!share) return;
                share->ShareImg();
                // A daily game's result goes with its picture as one line of text.
                const game::DailyChallenge* daily = game::DailyChallenge::instance;
                // lastGame() is dereferenced in the next statement, so its test has to stay in
                // this condition. When any part of it fails, the picture is shared without the
                // text.
                if (daily && daily->armed() && daily->lastGame() && share->shareSheet)
                  share->shareSheet->ShareText(game::DailyChallenge::ShareText(*daily->lastGame()));
              });
  // The home and share backdrops and icons follow the theme.
  for (const char* name : {"HomeBtn", "ShareBtn"}) {
    // Found by name and used directly, so the names in this list must match the ones given to
    // RoundButton above.
    engine::GameObject* button = p->Find(name);
    look.Add(button->GetComponent<engine::Image>(), dark.background, light.background);
    look.Add(button->Find("Icon")->GetComponent<engine::Image>(), dark.text, light.text);
  }

  // Rating and watching the game again share the bottom row. Their labels are taller than
  // the buttons: a line of Arabic runs half as tall again as Latin's.
  engine::Button* rate =
      UiBuilder::Button(p, "RateBtn", GameAssets::Sprite(names::kButton), PieceColours()[4].base, {214.f, -500.f},
                        {420.f, 120.f}, nullptr, Color::white(), [] { WithGameOver(&game::GameOver::RateBtnPressed); });
  // Placed as a child of its own because the button was given no icon sprite. It spans -190 to
  // -142 and the label starts at 30 - 160 = -130, so the two do not touch.
  UiBuilder::Image(rate->gameObject(), "Icon", GameAssets::Sprite(names::kStarIcon), Color::white(), {-166.f, 4.f},
                   {48.f, 48.f});
  engine::Text* rateText = UiBuilder::Label(rate->gameObject(), "txtRate", "", 44, Color::white(), {30.f, 4.f},
                                            {320.f, 100.f}, engine::TextAnchor::MiddleCenter, true);
  Localize(rateText, "TxtRate");
  // The two buttons of the row are 420 wide with centres at -214 and 214, so they leave a gap of 8
  // between them and 16 to the panel's edges at 440.
  engine::Button* watch = UiBuilder::Button(p, "WatchBtn", GameAssets::Sprite(names::kButton), dark.accent,
                                            {-214.f, -500.f}, {420.f, 120.f}, nullptr, Color::white(), [] {
                                              if (game::GameOver* over = game::GameOver::instance)
                                                over->OnWatchAgainPressed();
                                            });
  UiBuilder::Image(watch->gameObject(), "Icon", GameAssets::Sprite(names::kPlayIcon), Color::white(), {-166.f, 4.f},
                   {48.f, 48.f});
  engine::Text* watchText = UiBuilder::Label(watch->gameObject(), "txtWatch", "", 44, Color::white(), {30.f, 4.f},
                                             {320.f, 100.f}, engine::TextAnchor::MiddleCenter, true);
  Localize(watchText, "BtnWatchAgain");

  engine::Button* close = UiBuilder::Button(p, "CloseBtn", GameAssets::Sprite(names::kCircle), dark.background,
                                            {kPanelSize.x / 2.f - 80.f, kPanelSize.y / 2.f - 80.f}, {96.f, 96.f},
                                            GameAssets::Sprite(names::kCloseIcon), dark.textMuted,
                                            [] { WithGameOver(&game::GameOver::OnCloseButtonPressed); });
  // Backdrop and cross are separate images, so each needs its own pair of colours.
  look.Add(close->targetGraphic.get(), dark.background, light.background);
  look.Add(close->gameObject()->Find("Icon")->GetComponent<engine::Image>(), dark.textMuted, light.textMuted);
  // The records, in the other top corner.
  engine::Button* records = UiBuilder::Button(p, "RecordsBtn", GameAssets::Sprite(names::kCircle), dark.background,
                                              {-kPanelSize.x / 2.f + 80.f, kPanelSize.y / 2.f - 80.f}, {96.f, 96.f},
                                              GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base, [] {
                                                game::RecordsScreen* screen = game::RecordsScreen::instance;
                                                // The gate is asked only if a records screen exists,
                                                // because the test stops at the first false.
                                                if (screen && game::PassesInputGate(0.5f)) screen->UIShow();
                                              });
  // The crown keeps its piece colour in both themes, so only the backdrop is registered.
  look.Add(records->targetGraphic.get(), dark.background, light.background);

  // Both components go on the outer object and reach the parts through these links, not by name,
  // so a new part they need must be linked here too.
  auto* gameOver = screen->AddComponent<game::GameOver>();
  gameOver->GameOverUI = ui;
  gameOver->txtScore = score;
  gameOver->txtBestScore = best;
  gameOver->txtGameOverReason = reason;
  gameOver->btnWatchAgain = watch->gameObject();
  auto* anime = screen->AddComponent<game::WindowAnimeManager>();
  // Dimmer and panel are siblings and are handed over separately, so the panel can slide while the
  // dimmer stays in place and fades.
  anime->MainUI = ui;
  anime->WindowUI = p;
  anime->MainUIBG = dimmer;
  ui->SetActive(false);
  return gameOver;
}

}  // namespace app
