/*
 * Builds the pause sheet hidden: a full-size backdrop with an icon, a title and a hint on it. Each
 * graphic starts in its dark colour and is registered with the look together with its light one,
 * while the two texts start empty and are filled through Localize. The finished objects are then
 * handed to the PauseOverlay component, which the caller gets back.
 */
#include "app/scene/pause_screen.h"

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/pause_overlay.h"

namespace app {

game::PauseOverlay* PauseScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "Pause-Overlay");
  engine::GameObject* ui = UiBuilder::Stretched(screen, "MainUI");
  ui->SetActive(false);
  // The sheet takes every press, so the click that goes on reaches nothing below it.
  engine::Image* sheet = UiBuilder::Image(ui, "Sheet", nullptr, dark.background, {0.f, 0.f}, {0.f, 0.f}, true);
  // The zero size passed above is only a start value; stretching gives the sheet its real extent.
  sheet->gameObject()->transform().Stretch();
  look.Add(sheet, dark.background, light.background);
  // Centred at 200 and 200 tall, the icon covers 100 to 300, just clear of the title's box, which
  // ends at 90.
  engine::Image* icon = UiBuilder::Image(ui, "Icon", GameAssets::Sprite(asset_names::kPlayIcon), dark.accent,
                                         {0.f, 200.f}, {200.f, 200.f});
  look.Add(icon, dark.accent, light.accent);
  engine::Text* title = UiBuilder::Label(ui, "Title", "", 110, dark.text, {0.f, 0.f}, {960.f, 180.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, "TxtPaused");
  look.Add(title, dark.text, light.text);
  engine::Text* hint = UiBuilder::Label(ui, "Hint", "", 52, dark.textMuted, {0.f, -150.f}, {900.f, 160.f},
                                        engine::TextAnchor::MiddleCenter);
  hint->wrap = true;
  Localize(hint, "TxtPauseHint");
  look.Add(hint, dark.textMuted, light.textMuted);

  // The component sits on the outer object, not on the content switched off above, so hiding
  // MainUI does not deactivate its own object.
  auto* pause = screen->AddComponent<game::PauseOverlay>();
  pause->MainUI = ui;
  pause->sheet = sheet;
  return pause;
}

}  // namespace app
