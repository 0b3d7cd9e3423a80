/*
 * Adds to the object's local angle each frame: 90 at speed 2 turns 3 degrees in 1/60 s.
 */
#include "framework/effects/auto_rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace zarnith {

void AutoRotate::Update() {
  if (!rotate) return;
  engine::Transform& own = transform();
  own.SetLocalRotation(own.localRotation() + rotation.z * speed * engine::Time::deltaTime);
}

}  // namespace zarnith
