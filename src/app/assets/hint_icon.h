#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// The hint button's icon: a light bulb in white strokes on a 96 px square, tinted per theme.
[[nodiscard]] engine::SpritePtr HintIcon(const std::string& name);

}  // namespace app
