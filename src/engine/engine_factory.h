#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {

/// How to put an engine together for a run of the program.
struct EngineConfig {
  /// No window: software rendering on a surface, a virtual clock, injected input.
  bool headless = true;
  ScreenSize size{540, 960};
  std::string windowTitle = "Tessaro";
  bool softwareRenderer = false;
  std::uint64_t seed = 1;
  /// Skip opening the audio device (tests and bots stay quiet and fast).
  bool silentAudio = false;
  /// Draw the scene (off for pure logic runs that never look at pixels).
  bool render = true;
};

/// An engine with its backend and every module the game needs (event system, tweens, audio,
/// rendering), in frame order. Null when no window can be opened (logged, or with the reason
/// for the player in `failure`: no display to show it on).
[[nodiscard]] std::unique_ptr<Engine> CreateEngine(const EngineConfig& config, std::string* failure = nullptr);

}  // namespace engine
