#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/script.h"
#include "engine/core/backend.h"
#include "engine/core/engine.h"

namespace app {

/// Plays a parsed script against a headless engine: pointer commands become injected
/// platform events, waits step the virtual clock frame by frame (1/60 s a frame).
/// Coordinates are canvas units with the origin at the canvas's top left.
class ScriptRunner {
 public:
  /// Runs one command; false (with `error`) stops the script.
  using Handler = std::function<bool(const ScriptCommand&, ScriptRunner&, std::string& error)>;

  ScriptRunner(engine::Engine& engine, engine::VirtualBackend& backend);

  /// Adds or replaces the handler of a word (later layers add theirs).
  void SetHandler(const std::string& verb, Handler handler) { handlers_[verb] = std::move(handler); }
  /// Runs every command in order; stops at the first failure with "script line N: ...".
  /// Also stops when the game quits by itself.
  bool Run(const Script& script, std::string& error);

  // Building blocks for handlers.
  void Frame();
  void Wait(float seconds);
  void Press(engine::Vector2 canvasPoint);
  void Move(engine::Vector2 canvasPoint);
  void Release(engine::Vector2 canvasPoint);
  void Drag(engine::Vector2 from, engine::Vector2 to, float seconds);
  /// Screen pixels of a canvas point, through the main camera.
  [[nodiscard]] engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const;
  /// Canvas point of an object's centre (its rectangle's centre for interface objects).
  [[nodiscard]] engine::Vector2 CanvasPointOf(const engine::GameObject& object) const;
  /// Finds an object by path from the scene ("Canvas/GamePlay/TrashBtn").
  [[nodiscard]] engine::GameObject* FindObject(const std::string& path) const;
  [[nodiscard]] engine::Engine& engine() { return engine_; }

  /// How screenshots are taken (set by the program, which owns the renderer).
  std::function<bool(const std::string& path)> screenshot;

 private:
  void RegisterPointerWords();
  void RegisterDeviceWords();
  void RegisterOutputWords();
  void Pointer(engine::PointerEvent::Phase phase, engine::Vector2 canvasPoint);
  [[nodiscard]] engine::Vector2 CanvasSize() const;

  engine::Engine& engine_;
  engine::VirtualBackend& backend_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace app
