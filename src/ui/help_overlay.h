#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The keys and gamepad help, over any screen: F1 or ? opens and closes it, and so do the
/// back key and its close button.
class HelpOverlay : public engine::Component {
 public:
  static inline HelpOverlay* instance = nullptr;

  /// The overlay's root, hidden until shown.
  engine::Ref<engine::GameObject> MainUI;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void UIShow();
  void UIHide();
  [[nodiscard]] bool shown() const;
  /// Whether this frame's back key closed the overlay (so it does not also ask to quit).
  [[nodiscard]] static bool ClaimsBackKey();

 private:
  int backClaimFrame_ = -1;
};

}  // namespace game
