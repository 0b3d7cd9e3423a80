#include "app/scene/quit_dialogs.h"

#include <string>

#include "app/assets/menu_sprites.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/theme_palette.h"
#include "ui/focus_ring.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/quitconfirm_restart.h"

namespace app {
namespace {

// What one quit dialog shows and where, in canvas units from the panel's centre.
struct QuitLayout {
  struct Label {
    std::string key;
    float y;
  };
  std::string name;
  float panelHeight;
  std::string badge;
  int badgeColour;  // an index into the piece colours
  float badgeY;
  Label title;
  Label message;
  float messageHeight;
  float buttonsY;
  bool hideOnOk;  // OK slides the dialog out as well
};

// A badge, a title and a message over "Close" (slides the dialog out) and "OK".
template <class Dialog>
Dialog* BuildQuitDialog(engine::GameObject* canvas, const QuitLayout& layout, ThemedLook& look) {
  const DialogParts parts = DialogFrame::Build(canvas, layout.name, {820.f, layout.panelHeight}, look);
  auto* dialog = parts.root->AddComponent<Dialog>();
  dialog->MainUI = parts.mainUI;
  DialogFrame::Badge(parts.panel, layout.badge, PieceColours()[layout.badgeColour].base, layout.badgeY);
  DialogFrame::Title(parts.panel, layout.title.key, layout.title.y, look);
  DialogFrame::Message(parts.panel, layout.message.key, layout.message.y, layout.messageHeight, look);
  DialogFrame::TextButton(parts.panel, "CloseBtn", "BtnClose", {-185.f, layout.buttonsY}, {320.f, 120.f}, false, look,
                          [dialog] { dialog->UIHide(); });
  engine::Button* ok = DialogFrame::TextButton(parts.panel, "OkBtn", "BtnOk", {185.f, layout.buttonsY}, {320.f, 120.f},
                                               true, look, [dialog, hide = layout.hideOnOk] {
                                                 dialog->OnOkButtonPressed();
                                                 if (hide) dialog->UIHide();
                                               });
  ok->gameObject()->AddComponent<game::KeyDefault>();
  return dialog;
}

const QuitLayout kQuitGame{"Quit-Confirm-Game",
                           640.f,
                           menu_sprites::kDoor,
                           0,
                           220.f,
                           {"AppName", 90.f},
                           {"TxtQuitGame", -30.f},
                           120.f,
                           -200.f,
                           false};
// The main screen comes up above this one; sliding it out as well leaves nothing of the
// finished game behind.
const QuitLayout kQuitPlay{"Quit-Confirm-Play",
                           740.f,
                           menu_sprites::kWarning,
                           5,
                           265.f,
                           {"TxtWarning", 130.f},
                           {"TxtGameWillBeOver", -5.f},
                           // Two lines of Arabic at full size: its lines run half as tall again.
                           200.f,
                           -250.f,
                           true};

// Ctrl+N's question: the game on the board ends, a new one of the same mode begins.
const QuitLayout kQuitRestart{"Quit-Confirm-Restart",
                              740.f,
                              menu_sprites::kWarning,
                              5,
                              265.f,
                              {"TxtWarning", 130.f},
                              {"TxtNewGameAsk", -5.f},
                              140.f,
                              -250.f,
                              true};

}  // namespace

game::QuitconfirmRestart* QuitRestartDialog::Build(engine::GameObject* canvas, ThemedLook& look) {
  return BuildQuitDialog<game::QuitconfirmRestart>(canvas, kQuitRestart, look);
}

game::QuitconfirmGame* QuitGameDialog::Build(engine::GameObject* canvas, ThemedLook& look) {
  return BuildQuitDialog<game::QuitconfirmGame>(canvas, kQuitGame, look);
}

game::QuitconfirmPlay* QuitPlayDialog::Build(engine::GameObject* canvas, ThemedLook& look) {
  return BuildQuitDialog<game::QuitconfirmPlay>(canvas, kQuitPlay, look);
}

}  // namespace app
