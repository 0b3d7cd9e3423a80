#pragma once

#include "engine/render/sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes RGBA bytes (rows top to bottom) as a PNG file. The file appears whole or not at
/// all: it is written next to the target and renamed. False, logged, on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

/// Reads a PNG file into a sprite named
/// `name`; null when the file is missing or unreadable (the caller logs).
[[nodiscard]] SpritePtr LoadSpriteFile(const std::string& path, const std::string& name);

}  // namespace engine
