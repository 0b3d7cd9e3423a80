#include "app/scene/help_window.h"

#include <array>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/help_overlay.h"

namespace app {
namespace {
using engine::Vector2;
constexpr Vector2 kPanel{980.f, 1400.f};
constexpr float kFirstRowY = 470.f;
constexpr float kRowStep = 96.f;
constexpr float kRowHeight = 92.f;

struct HelpRow {
  const char* keys;  // key and button names are the same in every language; none: the arrows
  const char* action;
};
constexpr std::array<HelpRow, 11> kRows{{{"1  2  3  ·  LB  RB", "TxtKeyPick"},
                                         {"", "TxtKeyMove"},
                                         {"Return  Space  ·  A", "TxtKeyPlace"},
                                         {"Delete  BackSpace  ·  X", "TxtKeyTrash"},
                                         {"Escape  ·  B", "TxtKeyBack"},
                                         {"U  Ctrl+Z  ·  Y", "TxtKeyUndo"},
                                         {"Tab  Shift+Tab", "TxtKeyFocus"},
                                         {"P  ·  Back", "TxtKeyPause"},
                                         {"Ctrl+N", "TxtKeyNewGame"},
                                         {"Start", "TxtKeySettings"},
                                         {"F1  ?", "TxtKeyHelp"}}};

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }
}  // namespace

game::HelpOverlay* HelpWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Help-Overlay", kPanel, look);
  auto* help = parts.root->AddComponent<game::HelpOverlay>();
  help->MainUI = parts.mainUI;
  engine::GameObject* p = parts.panel;
  DialogFrame::Title(p, "TxtKeysTitle", 580.f, look);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(i);
    engine::GameObject* row =
        UiBuilder::Rect(p, std::string("Row-") + kRows[i].action, {0.f, y}, {kPanel.x - 80.f, kRowHeight});
    engine::Image* strip = UiBuilder::Image(row, "Strip", GameAssets::Sprite(asset_names::kPanel), Dark().emptyCell,
                                            {0.f, 0.f}, {kPanel.x - 80.f, kRowHeight - 2.f});
    look.Add(strip, Dark().emptyCell, Light().emptyCell);
    engine::Text* keys = UiBuilder::Label(row, "Keys", kRows[i].keys, 36, Dark().text, {-225.f, 0.f}, {420.f, 86.f},
                                          engine::TextAnchor::MiddleLeft, true);
    look.Add(keys, Dark().text, Light().text);
    if (*kRows[i].keys == '\0') {
      // The arrow keys as a picture: not every face has the arrows.
      engine::Image* arrows = UiBuilder::Image(row, "Arrows", GameAssets::Sprite(asset_names::kArrowKeys), Dark().text,
                                               {-315.f, 0.f}, {200.f, 50.f});
      look.Add(arrows, Dark().text, Light().text);
    }
    engine::Text* action = UiBuilder::Label(row, "Action", "", 36, Dark().textMuted, {215.f, 0.f}, {440.f, 88.f},
                                            engine::TextAnchor::MiddleLeft);
    action->wrap = true;
    Localize(action, kRows[i].action);
    look.Add(action, Dark().textMuted, Light().textMuted);
  }
  DialogFrame::TextButton(p, "CloseBtn", "BtnClose", {0.f, -600.f}, {420.f, 124.f}, true, look, [help] {
    if (help->shown()) help->UIHide();
  });
  return help;
}

}  // namespace app
