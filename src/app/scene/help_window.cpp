/*
 * Builds the help dialog: a framed panel with a two-column table of keys and their actions, and a
 * close button. `DialogFrame` supplies the root and the panel, the `HelpOverlay` added to the root
 * shows and hides them, and one pass over `kRows` makes a key label and an action label for each
 * entry. Key names are filled in by `KeyCapsLabel` and actions by `Localize`, so both follow the
 * language. The labels are also gathered by column, because a shared font size can only be settled
 * once the whole column exists.
 */
#include "app/scene/help_window.h"

#include <array>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/key_caps_label.h"
#include "app/scene/localized_label.h"
#include "app/scene/one_size_labels.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/help_overlay.h"

namespace app {
namespace {
using engine::Vector2;
constexpr Vector2 kPanel{980.f, 1700.f};
constexpr float kTitleY = 730.f;
constexpr float kFirstRowY = 620.f;
constexpr float kCloseY = -750.f;
// Fourteen rows just fit: the last is centred at 620 - 13 × 96 = -628 and its box ends at -674,
// while the close button's top edge is at -750 + 62 = -688. A fifteenth, centred at -724, would
// run into the button.
constexpr float kRowStep = 96.f;
constexpr float kRowHeight = 92.f;
constexpr int kRowFontSize = 36;

struct HelpRow {
  // A key named on the keyboard is a table key in braces, in the words the player's keyboard
  // prints; letters, digits and a pad's buttons read the same everywhere. None: the arrows.
  const char* keys;
  // Text key of the action; it also names the row's object, as in "Row-TxtKeyPick", so no two rows
  // should share one.
  const char* action;
};
// Every key of play_keys, and the window's F11, has its row (the help keys test holds them
// together).
constexpr std::array<HelpRow, 14> kRows{{{"1  2  3  ·  LB  RB", "TxtKeyPick"},
                                         {"", "TxtKeyMove"},
                                         {"{KeyEnter}  {KeySpace}  ·  A", "TxtKeyPlace"},
                                         {"{KeyDelete}  {KeyBackspace}  ·  X", "TxtKeyTrash"},
                                         {"{KeyEsc}  ·  B", "TxtKeyBack"},
                                         {"U  {KeyCtrl}+Z  ·  Y", "TxtKeyUndo"},
                                         {"H  ·  RS", "TxtKeyHint"},
                                         {"{KeyTab}  {KeyShift}+{KeyTab}", "TxtKeyFocus"},
                                         {"P  ·  Back", "TxtKeyPause"},
                                         {"{KeyCtrl}+N", "TxtKeyNewGame"},
                                         {"Start", "TxtKeySettings"},
                                         {"F11", "TxtKeyFullScreen"},
                                         {"F1  ?", "TxtKeyHelp"},
                                         {"{KeyCtrl}+Q", "TxtKeyQuit"}}};

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }
}  // namespace

game::HelpOverlay* HelpWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Help-Overlay", kPanel, look);
  auto* help = parts.root->AddComponent<game::HelpOverlay>();
  help->MainUI = parts.mainUI;
  engine::GameObject* p = parts.panel;
  DialogFrame::Title(p, "TxtKeysTitle", kTitleY, look);
  std::vector<engine::Text*> keyLabels, actionLabels;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(i);
    engine::GameObject* row =
        UiBuilder::Rect(p, std::string("Row-") + kRows[i].action, {0.f, y}, {kPanel.x - 80.f, kRowHeight});
    engine::Image* strip = UiBuilder::Image(row, "Strip", GameAssets::Sprite(asset_names::kPanel), Dark().emptyCell,
                                            {0.f, 0.f}, {kPanel.x - 80.f, kRowHeight - 2.f});
    look.Add(strip, Dark().emptyCell, Light().emptyCell);
    engine::Text* keys = UiBuilder::Label(row, "Keys", "", kRowFontSize, Dark().text, {-225.f, 0.f}, {420.f, 86.f},
                                          engine::TextAnchor::MiddleLeft, true);
    // Assigning the pattern writes nothing by itself; the label fills at the component's next
    // `Refresh`, on enabling or on a language change.
    keys->gameObject()->AddComponent<KeyCapsLabel>()->pattern = kRows[i].keys;
    keyLabels.push_back(keys);
    look.Add(keys, Dark().text, Light().text);
    // The row with an empty pattern still has its blank key label, so both columns hold one entry
    // for each row.
    if (*kRows[i].keys == '\0') {
      // The arrow keys as a picture: not every face has the arrows.
      engine::Image* arrows = UiBuilder::Image(row, "Arrows", GameAssets::Sprite(asset_names::kArrowKeys), Dark().text,
                                               {-315.f, 0.f}, {200.f, 50.f});
      look.Add(arrows, Dark().text, Light().text);
    }
    // The columns do not touch: keys span -435 to -15 across the row, actions -5 to 435. A longer
    // action wraps.
    engine::Text* action = UiBuilder::Label(row, "Action", "", kRowFontSize, Dark().textMuted, {215.f, 0.f},
                                            {440.f, 88.f}, engine::TextAnchor::MiddleLeft);
    action->wrap = true;
    Localize(action, kRows[i].action);
    actionLabels.push_back(action);
    look.Add(action, Dark().textMuted, Light().textMuted);
  }
  // Each column is one list: its rows share one size.
  ShareOneSize(p, keyLabels, kRowFontSize);
  ShareOneSize(p, actionLabels, kRowFontSize);
  // The overlay is captured as a plain pointer, so it has to live as long as this button. A press
  // while it is already hidden does nothing.
  DialogFrame::TextButton(p, "CloseBtn", "BtnClose", {0.f, kCloseY}, {420.f, 124.f}, true, look, [help] {
    if (help->shown()) help->UIHide();
  });
  return help;
}

}  // namespace app
