#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The dialog that asks whether to quit the application, opened by the back key. For now it
/// only opens; its buttons come with the settings menu.
class QuitconfirmGame : public engine::Component {
 public:
  static inline QuitconfirmGame* instance = nullptr;

  /// The dialog's root.
  engine::Ref<engine::GameObject> MainUI;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the dialog to the top of "Canvas", shows it and slides it in.
  void UIShow();
};

}  // namespace game
