#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace game {

/// Shows a channel switch's state at once: its own image in the state's colour and the
/// knob on the state's side, at the distance it already has.
inline void ShowChannelSwitch(engine::GameObject& switchObject, engine::Image* knob, bool muted,
                              const engine::Color& onColor, const engine::Color& offColor) {
  if (auto* image = switchObject.GetComponent<engine::Image>()) image->color = muted ? offColor : onColor;
  if (!knob) return;
  engine::Vector2 p = knob->transform().anchoredPosition();
  const float distance = p.x < 0.f ? -p.x : p.x;
  p.x = muted ? -distance : distance;
  knob->transform().SetAnchoredPosition(p);
}

}  // namespace game
