#pragma once

#include "engine/core/component.h"

namespace game {

/// On a clearing copy: each time the copy is shown it shrinks to nothing in 0.5 s and then
/// goes back into its pool.
class DestroyHex : public engine::Component {
 public:
  void OnEnable() override;
  /// Puts the copy into the clearing-copy pool.
  void DestroyObject();
};

}  // namespace game
