#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

/// A short message at the bottom of the screen saying what a share did; it removes itself
/// after `seconds` of real time. A new message replaces the one showing.
class ShareConfirmation : public engine::Component {
 public:
  float seconds = 2.f;

  /// Shows the message on top of the scene's "Canvas" (nothing without one). Returns the
  /// confirmation's object.
  static engine::GameObject* Show(const std::string& message);

  void Start() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
