/*
 * Builds the main screen from top to bottom: backdrop, logo, name and greeting, three mode cards,
 * the daily card, the rate button and a row of round buttons in the top corner. Everything visible
 * hangs under "MainScreen-Content", while the components that run the screen sit on its parent and
 * are added last. Presses find their target through a static `instance` when they happen, so the
 * buttons can be built before the objects they call. Colours that differ by theme are registered
 * with `look` beside the element they belong to, and texts follow the language through `Localize`
 * or `LocalizeScore`.
 */
#include "app/scene/main_screen_layout.h"

#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/assets/mode_pictures.h"
#include "app/scene/localized_label.h"
#include "app/scene/settings_screen.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "engine/core/engine.h"
#include "game/board/game_mode.h"
#include "ui/daily_challenge.h"
#include "ui/game_recorder.h"
#include "ui/input_manager.h"
#include "ui/main_screen.h"
#include "ui/records_screen.h"
#include "ui/sound.h"
#include "ui/statistics_screen.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

// What sets one mode card apart from the next; `BuildCard` supplies the layout they share.
struct ModeCard {
  const char* object;
  const char* nameKey;
  const char* picture;
  // Selects the stored best score the card shows, under "bestscore_" and the mode's name. It does
  // not start the game; `press` does, so the two must agree.
  game::GameMode mode;
  // Member function called on the current `MainScreen` when the card is pressed.
  void (game::MainScreen::*press)();
  // Index into `PieceColours()` for the stripe. It is used without a range check, so it must be an
  // existing entry.
  int colour;
};

// Four cards: the three modes and the daily game.
constexpr Vector2 kCardSize{900.f, 230.f};
constexpr float kFirstCardY = 190.f;
// Cards 230 high in steps of 250 leave 20 units between them. Their centres fall at 190, -60, -310
// and, for the daily card, -560, whose lower edge at -675 stays above the rate button's top at
// -735.
constexpr float kCardStep = 250.f;

void BuildCard(engine::GameObject* content, const ModeCard& card, float y, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  // The member pointer is copied for the handler. `card` refers to an array local to `Build`,
  // which is gone by the time anyone presses, so the handler must not capture the card by
  // reference.
  auto press = card.press;
  engine::Button* button = UiBuilder::Button(content, card.object, GameAssets::Sprite(names::kPanel), dark.panel,
                                             {0.f, y}, kCardSize, nullptr, Color::white(), [press] {
                                               if (game::MainScreen* main = game::MainScreen::instance)
                                                 (main->*press)();
                                             });
  look.Add(button->targetGraphic.get(), dark.panel, light.panel);
  engine::GameObject* face = button->gameObject();
  // A stripe in the mode's colour on the card's left edge ties card and picture together.
  UiBuilder::Image(face, "Stripe", GameAssets::Sprite(names::kPanel), PieceColours()[card.colour].base,
                   {-kCardSize.x / 2.f + 14.f, 0.f}, {28.f, kCardSize.y - 60.f});
  const float pictureHeight = 188.f;
  // Width follows from the picture's own proportions, so it is not stretched. The float height is
  // multiplied in first, which keeps the division in floating point even where the two sizes are
  // integers.
  const float pictureWidth = pictureHeight * ModePictures::kWidth / ModePictures::kHeight;
  UiBuilder::Image(face, "Picture", GameAssets::Sprite(card.picture), Color::white(), {-280.f, 0.f},
                   {pictureWidth, pictureHeight});
  // Label boxes are taller than their Latin text needs: the Arabic face's lines are half as
  // tall again. They end short of the play disc, so a long name never runs under it.
  engine::Text* title = UiBuilder::Label(face, "txtMode", "", 68, dark.text, {122.f, 40.f}, {364.f, 150.f},
                                         engine::TextAnchor::MiddleLeft, true);
  Localize(title, card.nameKey);
  look.Add(title, dark.text, light.text);
  UiBuilder::Image(face, "Crown", GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base, {-44.f, -46.f},
                   {48.f, 48.f});
  engine::Text* best = UiBuilder::Label(face, "txtBest", "", 42, dark.textMuted, {153.f, -46.f}, {318.f, 96.f},
                                        engine::TextAnchor::MiddleLeft);
  // The mode's name is part of the settings key, so this text must match the key under which the
  // score is stored, or the card would not follow it.
  LocalizeScore(best, "TxtBestNum", "bestscore_" + game::GameModeName(card.mode));
  look.Add(best, dark.textMuted, light.textMuted);
  // The disc spans 320 to 430 across the card. The title's box ends at 122 + 182 = 304 and the
  // best score's at 312, so both stop short of it.
  UiBuilder::Image(face, "Go", GameAssets::Sprite(names::kCircle), dark.accent, {375.f, 0.f}, {110.f, 110.f});
  UiBuilder::Image(face, "GoIcon", GameAssets::Sprite(names::kPlayIcon), Color::white(), {378.f, 0.f}, {72.f, 72.f});
}

// The daily card: a calendar leaf with today's day in place of a picture, the day's best
// and the streak of days in a row.
engine::Text* BuildDailyCard(engine::GameObject* content, float y, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::Button* button = UiBuilder::Button(content, "DailyBtn", GameAssets::Sprite(names::kPanel), dark.panel,
                                             {0.f, y}, kCardSize, nullptr, Color::white(), [] {
                                               if (game::MainScreen* main = game::MainScreen::instance)
                                                 main->OnPlayDailyPressed();
                                             });
  look.Add(button->targetGraphic.get(), dark.panel, light.panel);
  engine::GameObject* face = button->gameObject();
  // The mode cards use entries 2, 0 and 1 and the crowns entry 4, so entry 3 gives the daily card
  // a stripe of its own index.
  const Color colour = PieceColours()[3].base;
  UiBuilder::Image(face, "Stripe", GameAssets::Sprite(names::kPanel), colour, {-kCardSize.x / 2.f + 14.f, 0.f},
                   {28.f, kCardSize.y - 60.f});
  UiBuilder::Image(face, "Leaf", GameAssets::Sprite(names::kPanel), colour, {-280.f, -6.f}, {150.f, 150.f});
  // The same hue at 70% brightness: a channel of 0.5 becomes 0.35. Alpha stays at 1, so the band
  // is opaque over the leaf.
  const Color binding{colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1.f};
  // The band covers 45 to 79 and the leaf ends at 69, so it stands 10 units above the leaf's top
  // edge.
  UiBuilder::Image(face, "LeafTop", GameAssets::Sprite(names::kPanel), binding, {-280.f, 62.f}, {150.f, 34.f});
  // Left empty here. The label is returned so that `Build` can hand it to the `DailyChallenge`,
  // which is created only after all the cards.
  engine::Text* day = UiBuilder::Label(face, "txtDay", "", 76, Color::white(), {-280.f, -16.f}, {150.f, 110.f},
                                       engine::TextAnchor::MiddleCenter, true);
  engine::Text* title = UiBuilder::Label(face, "txtMode", "", 64, dark.text, {122.f, 56.f}, {364.f, 110.f},
                                         engine::TextAnchor::MiddleLeft, true);
  Localize(title, "TxtDaily");
  look.Add(title, dark.text, light.text);
  UiBuilder::Image(face, "Crown", GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base, {-44.f, -16.f},
                   {44.f, 44.f});
  engine::Text* best = UiBuilder::Label(face, "txtBest", "", 38, dark.textMuted, {153.f, -16.f}, {318.f, 60.f},
                                        engine::TextAnchor::MiddleLeft);
  LocalizeScore(best, "TxtBestNum", game::DailyChallenge::kBestKey);
  look.Add(best, dark.textMuted, light.textMuted);
  // The third line is why this card's texts are smaller and set closer than a mode card's. Its box
  // ends at -74 - 34 = -108, just inside the card's lower edge at -115.
  engine::Text* streak = UiBuilder::Label(face, "txtStreak", "", 36, dark.textMuted, {122.f, -74.f}, {364.f, 68.f},
                                          engine::TextAnchor::MiddleLeft);
  // The streak is a stored number like a best score, so the same helper serves it: the text takes
  // the number in its "{0}" and follows both the store and the language.
  LocalizeScore(streak, "TxtStreakNum", game::DailyChallenge::kStreakKey);
  look.Add(streak, dark.textMuted, light.textMuted);
  UiBuilder::Image(face, "Go", GameAssets::Sprite(names::kCircle), dark.accent, {375.f, 0.f}, {110.f, 110.f});
  UiBuilder::Image(face, "GoIcon", GameAssets::Sprite(names::kPlayIcon), Color::white(), {378.f, 0.f}, {72.f, 72.f});
  return day;
}

}  // namespace

// The order of building matters, since later children lie over earlier ones: the backdrop has to
// come first, or it would cover the rest. The returned component belongs to the "MainScreen"
// object.
game::MainScreen* MainScreenLayout::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "MainScreen");
  engine::GameObject* content = UiBuilder::Stretched(screen, "MainScreen-Content");
  // Opaque and taking the presses: the game-play screen stays up underneath.
  engine::Image* backdrop =
      UiBuilder::Image(content, "Backdrop", nullptr, dark.background, {0.f, 0.f}, {0.f, 0.f}, true);
  // The zero size given above is only a placeholder; stretching makes the backdrop fill the
  // content whatever the screen's shape.
  backdrop->gameObject()->transform().Stretch();
  look.Add(backdrop, dark.background, light.background);

  UiBuilder::Image(content, "Logo", GameAssets::Sprite(names::kLogo), Color::white(), {0.f, 700.f}, {280.f, 280.f});
  engine::Text* name = UiBuilder::Label(content, "txtAppName", "", 120, dark.text, {0.f, 480.f}, {900.f, 150.f},
                                        engine::TextAnchor::MiddleCenter, true);
  Localize(name, "AppName");
  look.Add(name, dark.text, light.text);
  engine::Text* welcome = UiBuilder::Label(content, "txtWelcome", "", 46, dark.textMuted, {0.f, 370.f}, {900.f, 100.f});
  Localize(welcome, "TxtWelcome");
  look.Add(welcome, dark.textMuted, light.textMuted);

  // Listed from top to bottom as they appear. Another entry would push the daily card down by 250
  // units, onto the rate button.
  const ModeCard cards[] = {
      {"HexBtn", "Mode01", names::kHexModePicture, game::GameMode::hex, &game::MainScreen::OnPlayHexButtonPressed, 2},
      {"BombBtn", "Mode02", names::kBombModePicture, game::GameMode::bomb, &game::MainScreen::OnPlayBombPressed, 0},
      {"TimerBtn", "Mode03", names::kTimerModePicture, game::GameMode::timer,
       &game::MainScreen::OnPlayTimerButtonPressed, 1},
  };
  float y = kFirstCardY;
  for (const ModeCard& card : cards) {
    BuildCard(content, card, y, look);
    y -= kCardStep;
  }
  // After three steps `y` is 190 - 3 × 250 = -560, so the daily card takes the next place in the
  // column.
  engine::Text* day = BuildDailyCard(content, y, look);

  // Neither this button nor its white icon and text is registered with `look`, unlike the cards'
  // faces.
  engine::Button* rate = UiBuilder::Button(content, "RateBtn", GameAssets::Sprite(names::kButton), dark.accent,
                                           {0.f, -800.f}, {460.f, 130.f}, nullptr, Color::white(), [] {
                                             if (game::MainScreen* main = game::MainScreen::instance) main->BtnRate();
                                           });
  UiBuilder::Image(rate->gameObject(), "Icon", GameAssets::Sprite(names::kStarIcon), Color::white(), {-150.f, 4.f},
                   {64.f, 64.f});
  engine::Text* rateText = UiBuilder::Label(rate->gameObject(), "txtRate", "", 50, Color::white(), {52.f, 4.f},
                                            {320.f, 110.f}, engine::TextAnchor::MiddleCenter, true);
  Localize(rateText, "TxtRate");

  // The language button mirrors the settings button in the other top corner.
  engine::Button* language = UiBuilder::Button(content, "LanguageBtn", GameAssets::Sprite(names::kCircle), dark.panel,
                                               {-SettingsScreen::kMenuButtonX, SettingsScreen::kMenuButtonY},
                                               {SettingsScreen::kMenuButtonSize, SettingsScreen::kMenuButtonSize},
                                               GameAssets::Sprite(names::kGlobeIcon), dark.text, [] {
                                                 if (game::MainScreen* main = game::MainScreen::instance)
                                                   main->BtnTrans();
                                               });
  look.Add(language->targetGraphic.get(), dark.panel, light.panel);
  // `Find` is used without a test, so the button has to be given an icon sprite for the "Icon"
  // child to exist. The same holds for the two buttons that follow.
  look.Add(language->gameObject()->Find("Icon")->GetComponent<engine::Image>(), dark.text, light.text);

  // Beside it, the statistics.
  engine::Button* stats = UiBuilder::Button(
      content, "StatsBtn", GameAssets::Sprite(names::kCircle), dark.panel,
      {-SettingsScreen::kMenuButtonX + SettingsScreen::kMenuButtonSize + 36.f, SettingsScreen::kMenuButtonY},
      {SettingsScreen::kMenuButtonSize, SettingsScreen::kMenuButtonSize}, GameAssets::Sprite(names::kStatsIcon),
      dark.text, [] {
        game::StatisticsScreen* screen = game::StatisticsScreen::instance;
        // A missing screen ends the press before the gate is asked, and a press the gate refuses
        // makes no sound.
        if (!screen || !game::PassesInputGate(0.5f)) return;
        if (game::Sound* sound = game::Sound::instance) sound->PlayButtonSound();
        screen->UIShow();
      });
  look.Add(stats->targetGraphic.get(), dark.panel, light.panel);
  look.Add(stats->gameObject()->Find("Icon")->GetComponent<engine::Image>(), dark.text, light.text);

  // And the records.
  engine::Button* records = UiBuilder::Button(
      content, "RecordsBtn", GameAssets::Sprite(names::kCircle), dark.panel,
      {-SettingsScreen::kMenuButtonX + 2.f * (SettingsScreen::kMenuButtonSize + 36.f), SettingsScreen::kMenuButtonY},
      {SettingsScreen::kMenuButtonSize, SettingsScreen::kMenuButtonSize}, GameAssets::Sprite(names::kCrownIcon),
      dark.text, [] {
        game::RecordsScreen* screen = game::RecordsScreen::instance;
        // The screen is tested first here too, so the gate is asked only when there is something
        // to open.
        if (screen && game::PassesInputGate(0.5f)) screen->UIShow();
      });
  look.Add(records->targetGraphic.get(), dark.panel, light.panel);
  look.Add(records->gameObject()->Find("Icon")->GetComponent<engine::Image>(), dark.text, light.text);

  auto* main = screen->AddComponent<game::MainScreen>();
  // The component sits on the parent of the object it manages, so hiding the content does not
  // disable the component itself.
  main->MainUI = content;
  // The day label from the daily card gets its owner here; until then nothing in this layout
  // writes to it.
  screen->AddComponent<game::DailyChallenge>()->dayLabel = day;
  screen->AddComponent<game::GameRecorder>();
  return main;
}

}  // namespace app
