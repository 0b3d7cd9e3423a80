#pragma once

#include <string>

namespace game {

/// The three ways to play. The number is stored in the saved document; the name is part of
/// the score keys ("bestscore_hex").
enum class GameMode { hex = 0, bomb = 1, timer = 2 };

/// "hex", "bomb" or "timer".
[[nodiscard]] inline std::string GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::hex: return "hex";
    case GameMode::bomb: return "bomb";
    case GameMode::timer: return "timer";
  }
  return "hex";
}

}  // namespace game
