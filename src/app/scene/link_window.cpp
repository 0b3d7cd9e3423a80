#include "app/scene/link_window.h"

#include "app/scene/dialog_frame.h"
#include "app/scene/ui_builder.h"
#include "services/link_manager.h"

namespace app {

game::LinkManager* LinkWindow::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Link", {740.f, 820.f}, look);
  auto* link = parts.root->AddComponent<game::LinkManager>();
  link->UI = parts.mainUI;
  DialogFrame::Title(parts.panel, "TxtTryThis", 300.f, look);
  link->iconimg = UiBuilder::Image(parts.panel, "Icon", nullptr, engine::Color::white(), {0.f, 45.f}, {300.f, 300.f});
  DialogFrame::TextButton(parts.panel, "OpenBtn", "BtnDownload", {0.f, -260.f}, {460.f, 124.f}, true, look,
                          [link] { link->OpenLink(); });
  DialogFrame::CloseButton(parts.panel, "CloseBtn", {300.f, 340.f}, look, [link] { link->UIHide(); });
  return link;
}

}  // namespace app
