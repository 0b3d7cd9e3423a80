/*
 * Assembles the quit confirmation on the shared dialog frame and returns its component, which both
 * buttons call. Close hides the dialog directly, while OK runs just the component's own handler.
 */
#include "app/scene/quit_game_dialog.h"

#include "app/assets/menu_sprites.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/theme_palette.h"
#include "ui/quitconfirm_game.h"

namespace app {

game::QuitconfirmGame* QuitGameDialog::Build(engine::GameObject* canvas, ThemedLook& look) {
  // The panel reaches 320 units below its centre; the buttons end at -200 - 60 = -260, leaving a
  // 60-unit margin.
  const DialogParts parts = DialogFrame::Build(canvas, "Quit-Confirm-Game", {820.f, 640.f}, look);
  auto* dialog = parts.root->AddComponent<game::QuitconfirmGame>();
  dialog->MainUI = parts.mainUI;
  DialogFrame::Badge(parts.panel, menu_sprites::kDoor, PieceColours()[0].base, 220.f);
  DialogFrame::Title(parts.panel, "AppName", 90.f, look);
  DialogFrame::Message(parts.panel, "TxtQuitGame", -30.f, 120.f, look);
  DialogFrame::TextButton(parts.panel, "CloseBtn", "BtnClose", {-185.f, -200.f}, {320.f, 120.f}, false, look,
                          [dialog] { dialog->UIHide(); });
  DialogFrame::TextButton(parts.panel, "OkBtn", "BtnOk", {185.f, -200.f}, {320.f, 120.f}, true, look,
                          [dialog] { dialog->OnOkButtonPressed(); });
  return dialog;
}

}  // namespace app
