#pragma once

#include "engine/core/component.h"
#include "framework/effects/material.h"

namespace zarnith {

/// The background material of the camera on the same object (the sky behind the scene).
/// The renderer clears to the camera's background colour; the material's properties are
/// there for the effects that read them.
class Skybox : public engine::Component {
 public:
  MaterialPtr material;
};

}  // namespace zarnith
