/*
 * Builds the records dialog and hands a game::RecordsScreen the labels and rows it fills in
 * afterwards. Build lays down the dialog frame, the page title between its two arrow buttons, the
 * column of rows and the note for an empty list. Widgets start in the dark palette's colours, and
 * those that follow the theme are then registered with ThemedLook as a dark and light pair.
 * Presses travel the other way: the buttons made here go through Gated, which finds the current
 * screen and drops the press if the input gate refuses it.
 */
#include "app/scene/records_window.h"

#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/input_manager.h"
#include "ui/records_screen.h"

namespace app {
namespace {
using engine::Vector2;
constexpr Vector2 kPanel{960.f, 1560.f};
constexpr float kFirstRowY = 390.f;
constexpr float kRowStep = 100.f;
constexpr float kRowWidth = kPanel.x - 80.f;

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// The screen is looked up at press time, so the buttons hold no pointer to it, and a press with no
// current screen does nothing. The null test comes first, so the gate is asked only when there is
// a screen to act on.
void Gated(const std::function<void(game::RecordsScreen&)>& action) {
  game::RecordsScreen* screen = game::RecordsScreen::instance;
  if (screen && game::PassesInputGate(0.5f)) action(*screen);
}

// A round button with an arrow drawn as text, for the pages.
void PageButton(engine::GameObject* panel, const char* name, const char* arrow, float x, int step, ThemedLook& look) {
  engine::Button* button =
      UiBuilder::Button(panel, name, GameAssets::Sprite(asset_names::kCircle), Dark().emptyCell, {x, 540.f},
                        {110.f, 110.f}, nullptr, Dark().text, [step] { Gated([step](auto& s) { s.NextPage(step); }); });
  look.Add(button->targetGraphic.get(), Dark().emptyCell, Light().emptyCell);
  engine::Text* label = UiBuilder::Label(button->gameObject(), "Arrow", arrow, 64, Dark().text, {0.f, 4.f},
                                         {100.f, 100.f}, engine::TextAnchor::MiddleCenter, true);
  // The arrow lies over the disc, so it is left out of hit testing and the press lands on the
  // button's own image.
  label->raycastTarget = false;
  look.Add(label, Dark().text, Light().text);
}

game::RecordsScreen::Row BuildRow(engine::GameObject* panel, std::size_t i, ThemedLook& look) {
  // Rows run downwards: i = 0 sits at y = 390, i = 3 at 90 and i = 9 at -510. A row is 90 tall on
  // a step of 100, which leaves a gap of 10.
  const float y = kFirstRowY - kRowStep * static_cast<float>(i);
  game::RecordsScreen::Row row;
  engine::GameObject* root = UiBuilder::Rect(panel, "Row-" + std::to_string(i + 1), {0.f, y}, {kRowWidth, 90.f});
  row.root = root;
  engine::Image* strip = UiBuilder::Image(root, "Strip", GameAssets::Sprite(asset_names::kPanel), Dark().emptyCell,
                                          {0.f, 0.f}, {kRowWidth, 88.f});
  look.Add(strip, Dark().emptyCell, Light().emptyCell);
  engine::Text* rank = UiBuilder::Label(root, "Rank", std::to_string(i + 1), 36, Dark().textMuted, {-405.f, 0.f},
                                        {50.f, 80.f}, engine::TextAnchor::MiddleCenter, true);
  look.Add(rank, Dark().textMuted, Light().textMuted);
  row.score = UiBuilder::Label(root, "Score", "", 44, Dark().text, {-285.f, 0.f}, {170.f, 84.f},
                               engine::TextAnchor::MiddleLeft, true);
  look.Add(row.score.get(), Dark().text, Light().text);
  row.detail = FollowLanguageFont(UiBuilder::Label(root, "Detail", "", 34, Dark().textMuted, {-5.f, 0.f}, {370.f, 84.f},
                                                   engine::TextAnchor::MiddleLeft));
  row.detail->bestFit = true;
  look.Add(row.detail.get(), Dark().textMuted, Light().textMuted);
  row.date = UiBuilder::Label(root, "Date", "", 28, Dark().textMuted, {280.f, 0.f}, {170.f, 84.f},
                              engine::TextAnchor::MiddleCenter);
  look.Add(row.date.get(), Dark().textMuted, Light().textMuted);
  // Not registered with the look, so it keeps the same accent and white in both themes. The lambda
  // copies i, the zero-based row on the page, while the rank label shows i + 1. At x = 405 and 70
  // wide, the button ends at 440, level with the strip's right edge.
  engine::Button* watch = UiBuilder::Button(root, "WatchBtn", GameAssets::Sprite(asset_names::kCircle), Dark().accent,
                                            {405.f, 0.f}, {70.f, 70.f}, GameAssets::Sprite(asset_names::kPlayIcon),
                                            engine::Color::white(), [i] { Gated([i](auto& s) { s.Watch(i); }); });
  (void)watch;
  return row;
}
}  // namespace

game::RecordsScreen* RecordsWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Records-Screen", kPanel, look);
  auto* screen = parts.root->AddComponent<game::RecordsScreen>();
  screen->MainUI = parts.mainUI;
  engine::GameObject* p = parts.panel;
  DialogFrame::Title(p, "TxtRecords", 680.f, look);
  engine::Text* page = FollowLanguageFont(UiBuilder::Label(p, "PageTitle", "", 54, Dark().text, {0.f, 540.f},
                                                           {560.f, 110.f}, engine::TextAnchor::MiddleCenter, true));
  look.Add(page, Dark().text, Light().text);
  screen->pageTitle = page;
  PageButton(p, "PreviousPage", "<", -370.f, -1, look);
  PageButton(p, "NextPage", ">", 370.f, 1, look);
  for (std::size_t i = 0; i < game::RecordsScreen::kRows; ++i) screen->rows[i] = BuildRow(p, i, look);
  engine::Text* empty = UiBuilder::Label(p, "txtNoRecords", "", 44, Dark().textMuted, {0.f, 100.f}, {800.f, 120.f});
  Localize(empty, "TxtNoRecords");
  look.Add(empty, Dark().textMuted, Light().textMuted);
  screen->emptyNote = empty;
  DialogFrame::TextButton(p, "CloseBtn", "BtnClose", {0.f, -680.f}, {420.f, 124.f}, true, look,
                          [] { Gated([](auto& s) { s.UIHide(); }); });
  return screen;
}

}  // namespace app
