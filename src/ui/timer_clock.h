#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

/// The timer mode's desktop manners: the real seconds left as m:ss beside the time bar, and a
/// running timer game held while the window is minimised or has lost focus (a phone
/// suspends the app; a desktop does not), running on when the window is back.
class TimerClock : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

  /// After the frame's tweens: the clock reads 0:00 in the frame the time runs out.
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  /// Whole seconds as m:ss ("2:00", "0:07"); negative counts as 0.
  [[nodiscard]] static std::string MinutesSeconds(std::int32_t seconds);

 private:
  void Follow();

  bool unfocused_ = false;
  bool minimised_ = false;
  bool heldByUs_ = false;
  std::int32_t shown_ = -1;
};

}  // namespace game
