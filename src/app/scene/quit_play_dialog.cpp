#include "app/scene/quit_play_dialog.h"

#include "app/assets/menu_sprites.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/theme_palette.h"
#include "ui/quitconfirm_play.h"

namespace app {

game::QuitconfirmPlay* QuitPlayDialog::Build(engine::GameObject* canvas, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, "Quit-Confirm-Play", {820.f, 740.f}, look);
  auto* dialog = parts.root->AddComponent<game::QuitconfirmPlay>();
  dialog->MainUI = parts.mainUI;
  DialogFrame::Badge(parts.panel, menu_sprites::kWarning, PieceColours()[5].base, 265.f);
  DialogFrame::Title(parts.panel, "TxtWarning", 130.f, look);
  DialogFrame::Message(parts.panel, "TxtGameWillBeOver", -5.f, 140.f, look);
  DialogFrame::TextButton(parts.panel, "CloseBtn", "BtnClose", {-185.f, -250.f}, {320.f, 120.f}, false, look,
                          [dialog] { dialog->UIHide(); });
  // The main screen comes up above the dialog; sliding it out as well leaves nothing of
  // the finished game behind.
  DialogFrame::TextButton(parts.panel, "OkBtn", "BtnOk", {185.f, -250.f}, {320.f, 120.f}, true, look, [dialog] {
    dialog->OnOkButtonPressed();
    dialog->UIHide();
  });
  return dialog;
}

}  // namespace app
