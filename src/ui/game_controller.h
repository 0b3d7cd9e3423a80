#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The application controller, for now only its window stack: the windows in the order in
/// which they were first pushed. Nothing pops it; its top is the window pushed last for the
/// first time, which the focus save and the settings menu read by name.
class GameController : public engine::Component {
 public:
  static inline GameController* instance = nullptr;

  std::vector<engine::Ref<engine::GameObject>> WindowStack;

  void Awake() override;
  void OnDestroy() override;

  /// Pushes the window unless it is already somewhere in the stack (it is not moved then).
  void PushWindow(engine::GameObject* window);
  /// The window on top, or null when the stack is empty or its top is gone.
  [[nodiscard]] engine::GameObject* TopWindow() const;
};

}  // namespace game
