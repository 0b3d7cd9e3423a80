/*
 * Builds the statistics dialog and the smaller dialog that confirms a reset, and ties both to one
 * `StatisticsScreen` component. `Build` lays everything out once and stores the mode title, the
 * note under it, the row values and the two dialogs' roots in the component's fields, through
 * which they can be changed later. The button handlers hold no pointer to the screen: they look up
 * `StatisticsScreen::instance` when pressed and do nothing if it is null. Colours go to
 * `ThemedLook` in dark and light pairs, so both themes share one layout.
 */
#include "app/scene/statistics_window.h"

#include <array>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/localized_label.h"
#include "app/scene/one_size_labels.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/focus_ring.h"
#include "ui/input_manager.h"
#include "ui/statistics_screen.h"

namespace app {
namespace {
using engine::Vector2;
// Room for eight rows and the daily page's streak below them.
constexpr Vector2 kPanel{940.f, 1456.f};
// Row centres, measured from the panel's centre and going down. The eighth row lies at 298 - 7 *
// 96 = -374 and the streak at 298 - 8 * 96 = -470, so the streak's strip ends at -516, just above
// the bottom buttons, whose top edge is at -546.
constexpr float kFirstRowY = 298.f;
constexpr float kRowStep = 96.f;
constexpr int kRowFontSize = 40;
// A key's position is also its row's index in `values`, so moving a key alone would put its name
// beside another number. If `kRows` grows without a new key, the last entries are null, which
// `RecordRow` must not be given because it builds a string from the key.
constexpr std::array<const char*, game::StatisticsScreen::kRows> kRowKeys{
    "TxtStatGames",     "TxtStatBest",    "TxtStatAverage", "TxtStatLines",
    "TxtStatMostLines", "TxtStatLongest", "TxtStatTime",    "TxtStatCoached"};

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// A round button with an arrow drawn as text, for the pages.
void PageButton(engine::GameObject* panel, const char* name, const char* arrow, float x, ThemedLook& look,
                std::function<void()> onClick) {
  engine::Button* button = UiBuilder::Button(panel, name, GameAssets::Sprite(asset_names::kCircle), Dark().emptyCell,
                                             {x, 468.f}, {110.f, 110.f}, nullptr, Dark().text, std::move(onClick));
  look.Add(button->targetGraphic.get(), Dark().emptyCell, Light().emptyCell);
  engine::Text* label = UiBuilder::Label(button->gameObject(), "Arrow", arrow, 64, Dark().text, {0.f, 4.f},
                                         {100.f, 100.f}, engine::TextAnchor::MiddleCenter, true);
  // The arrow lies over the button's graphic, so it is kept out of pointer hits.
  label->raycastTarget = false;
  look.Add(label, Dark().text, Light().text);
}

// A row of the record: its name on the left, its value on the right.
engine::Text* RecordRow(engine::GameObject* panel, const char* key, int index, ThemedLook& look,
                        std::vector<engine::Text*>& names) {
  const float y = kFirstRowY - kRowStep * static_cast<float>(index);
  engine::GameObject* row = UiBuilder::Rect(panel, std::string("Row-") + key, {0.f, y}, {kPanel.x - 100.f, 96.f});
  engine::Image* strip = UiBuilder::Image(row, "Strip", GameAssets::Sprite(asset_names::kPanel), Dark().emptyCell,
                                          {0.f, 0.f}, {kPanel.x - 100.f, 92.f});
  look.Add(strip, Dark().emptyCell, Light().emptyCell);
  // Measured from the row's centre, the name's box runs from -400 to 160 and the value's from 190
  // to 390, which leaves 30 units between them however long the translation is.
  engine::Text* label = UiBuilder::Label(row, "Label", "", kRowFontSize, Dark().textMuted, {-120.f, 0.f}, {560.f, 90.f},
                                         engine::TextAnchor::MiddleLeft);
  Localize(label, key);
  // Collected for `Build`, which can settle a common size only once the last row exists.
  names.push_back(label);
  look.Add(label, Dark().textMuted, Light().textMuted);
  engine::Text* value = UiBuilder::Label(row, "Value", "0", 46, Dark().text, {290.f, 0.f}, {200.f, 90.f},
                                         engine::TextAnchor::MiddleRight, true);
  look.Add(value, Dark().text, Light().text);
  return value;
}

// The screen is tested first, so a press with no screen never reaches the input gate. The page
// buttons call `NextPage` directly and do not pass through here.
void Gated(void (game::StatisticsScreen::*action)()) {
  game::StatisticsScreen* screen = game::StatisticsScreen::instance;
  if (screen && game::PassesInputGate(0.5f)) (screen->*action)();
}
}  // namespace

game::StatisticsScreen* StatisticsWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Statistics-Screen", kPanel, look);
  auto* screen = parts.root->AddComponent<game::StatisticsScreen>();
  screen->MainUI = parts.mainUI;
  engine::GameObject* p = parts.panel;
  DialogFrame::Title(p, "TxtStatistics", 618.f, look);

  // The title's box reaches 280 units to either side, and the page buttons begin at 360 - 55 =
  // 305. It gets no text key here, unlike the row names, because its text depends on the page
  // shown.
  engine::Text* mode = FollowLanguageFont(UiBuilder::Label(p, "ModeTitle", "", 54, Dark().text, {0.f, 468.f},
                                                           {560.f, 110.f}, engine::TextAnchor::MiddleCenter, true));
  look.Add(mode, Dark().text, Light().text);
  screen->modeTitle = mode;
  engine::Text* since = UiBuilder::Label(p, "SinceReset", "", 34, Dark().textMuted, {0.f, 380.f},
                                         {kPanel.x - 120.f, 60.f}, engine::TextAnchor::MiddleCenter);
  since->bestFit = true;
  since->minSize = 22;
  Localize(since, "TxtStatSinceReset");
  look.Add(since, Dark().textMuted, Light().textMuted);
  // Hidden from the start; the screen gets the label through `sinceReset` and can show it from
  // there.
  since->gameObject()->SetActive(false);
  screen->sinceReset = since;
  PageButton(p, "PreviousPage", "<", -360.f, look, [] {
    if (game::StatisticsScreen* s = game::StatisticsScreen::instance) s->NextPage(-1);
  });
  PageButton(p, "NextPage", ">", 360.f, look, [] {
    if (game::StatisticsScreen* s = game::StatisticsScreen::instance) s->NextPage(1);
  });

  std::vector<engine::Text*> names;
  for (int i = 0; i < game::StatisticsScreen::kRows; ++i) {
    screen->values[static_cast<std::size_t>(i)] = RecordRow(p, kRowKeys[static_cast<std::size_t>(i)], i, look, names);
  }
  // Index `kRows` is one past the last record, which puts the streak directly below it. Its value
  // is kept in `streak`, not in `values`.
  screen->streak = RecordRow(p, "TxtStatStreak", game::StatisticsScreen::kRows, look, names);
  // The value's parent is the whole row, so the strip, the name and the value are hidden together.
  // The name stays in `names` and is still passed on for the common size.
  screen->streak->gameObject()->parent()->SetActive(false);
  // The rows' names are one list: they share one size.
  ShareOneSize(p, names, kRowFontSize);
  DialogFrame::TextButton(p, "ResetBtn", "BtnReset", {-210.f, -608.f}, {380.f, 124.f}, false, look,
                          [] { Gated(&game::StatisticsScreen::AskReset); });
  DialogFrame::TextButton(p, "CloseBtn", "BtnClose", {210.f, -608.f}, {380.f, 124.f}, true, look,
                          [] { Gated(&game::StatisticsScreen::UIHide); });

  // A separate dialog on the same canvas, without a component of its own: its buttons act on the
  // same `StatisticsScreen`, which reaches it through `ConfirmUI`.
  const DialogParts confirm = DialogFrame::Build(canvas, "Statistics-Reset-Confirm", {820.f, 600.f}, look);
  screen->ConfirmUI = confirm.mainUI;
  DialogFrame::Title(confirm.panel, "TxtStatistics", 170.f, look);
  DialogFrame::Message(confirm.panel, "TxtStatReset", 10.f, 160.f, look);
  DialogFrame::TextButton(confirm.panel, "CloseBtn", "BtnClose", {-185.f, -180.f}, {320.f, 120.f}, false, look,
                          [] { Gated(&game::StatisticsScreen::CancelReset); });
  DialogFrame::TextButton(confirm.panel, "OkBtn", "BtnReset", {185.f, -180.f}, {320.f, 120.f}, true, look,
                          [] { Gated(&game::StatisticsScreen::ConfirmReset); })
      ->gameObject()
      ->AddComponent<game::KeyDefault>();
  return screen;
}

}  // namespace app
