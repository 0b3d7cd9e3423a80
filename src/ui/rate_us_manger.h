#pragma once

#include "engine/core/component.h"

namespace game {

/// The rating prompt. For now it only takes the launch's automatic check; the prompt itself
/// comes with the screens.
class RateUsManger : public engine::Component {
 public:
  static inline RateUsManger* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// The automatic prompt of a launch. Does nothing yet.
  void RateUIAutoShow();
};

}  // namespace game
