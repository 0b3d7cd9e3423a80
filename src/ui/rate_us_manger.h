#pragma once

#include "engine/core/component.h"

namespace game {

/// The rating prompt. For now it only takes the screens' calls; the prompt itself comes
/// with the rating dialog.
class RateUsManger : public engine::Component {
 public:
  static inline RateUsManger* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// The automatic prompt of a launch. Does nothing yet.
  void RateUIAutoShow();
  /// Shows the rating dialog. Does nothing yet.
  void RateUIShow();
};

}  // namespace game
