/*
 * Assembles the link dialog from the shared dialog frame and hands its `LinkManager` the widgets
 * it works on: the dialog's main UI, the icon image and the name label. Icon and name are left
 * blank here, and both buttons call back into that same component.
 */
#include "app/scene/link_window.h"

#include "app/scene/dialog_frame.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "services/link_manager.h"

namespace app {

game::LinkManager* LinkWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Link", {740.f, 820.f}, look);
  auto* link = parts.root->AddComponent<game::LinkManager>();
  link->UI = parts.mainUI;
  DialogFrame::Title(parts.panel, "TxtTryThis", 300.f, look);
  link->iconimg = UiBuilder::Image(parts.panel, "Icon", nullptr, engine::Color::white(), {0.f, 60.f}, {270.f, 270.f});
  link->nameText = UiBuilder::Label(parts.panel, "Name", "", 50, ThemePalette::Dark().text, {0.f, -130.f},
                                    {600.f, 76.f}, engine::TextAnchor::MiddleCenter, true);
  look.Add(link->nameText.get(), ThemePalette::Dark().text, ThemePalette::Light().text);
  // The button callbacks capture the raw `link` pointer, so the component has to live at least as
  // long as the buttons.
  DialogFrame::TextButton(parts.panel, "OpenBtn", "BtnDownload", {0.f, -260.f}, {460.f, 124.f}, true, look,
                          [link] { link->OpenLink(); });
  DialogFrame::CloseButton(parts.panel, "CloseBtn", {300.f, 340.f}, look, [link] { link->UIHide(); });
  return link;
}

}  // namespace app
