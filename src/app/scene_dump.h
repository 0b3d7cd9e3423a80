#pragma once

#include <string>

#include "engine/core/scene.h"

namespace app {

/// The whole scene tree as nested JSON objects: per object its name, active flag, world
/// position, size, scale and children in order, and per component what it shows (image
/// sprite, tint and fill; text and colour; slider value; canvas-group alpha).
[[nodiscard]] std::string SceneDumpJson(const engine::Scene& scene);
/// Writes SceneDumpJson to a file; false when it cannot be written.
bool WriteSceneDump(const engine::Scene& scene, const std::string& path);

}  // namespace app
