#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One pointer happening, in screen pixels (origin top left, y down). The mouse is pointer
/// -1; touches carry their finger id.
struct PointerEvent {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Down;
  Vector2 screenPosition;
  int pointerId = -1;
};

/// A touch as the frame sees it.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  int fingerId = 0;
  Vector2 position;
  Phase phase = Phase::Began;
};

/// What the platform reported this frame: pointer happenings in order, keys that went down
/// or up (by name: "Escape", "F11", "Q", ...), and the state that persists across frames.
/// Filled by the engine at the start of each frame; read by everybody.
class Input {
 public:
  [[nodiscard]] static const std::vector<PointerEvent>& pointerEvents() { return pointerEvents_; }
  [[nodiscard]] static bool GetKeyDown(const std::string& key);
  /// Whether any key or controller button went down this frame.
  [[nodiscard]] static bool AnyKeyDown() { return !keysDown_.empty(); }
  [[nodiscard]] static bool GetKeyUp(const std::string& key);
  [[nodiscard]] static bool GetKey(const std::string& key);
  [[nodiscard]] static Vector2 mousePosition() { return mousePosition_; }
  [[nodiscard]] static bool GetMouseButton() { return mouseHeld_; }
  [[nodiscard]] static bool GetMouseButtonDown() { return mouseDown_; }
  [[nodiscard]] static bool GetMouseButtonUp() { return mouseUp_; }
  [[nodiscard]] static const std::vector<Touch>& touches() { return touches_; }
  [[nodiscard]] static int touchCount() { return static_cast<int>(touches_.size()); }
  /// When false, the mouse is not reported as touches (phones have touches only).
  static inline bool simulateTouchWithMouse = true;

  // Engine side.
  static void BeginFrame();
  static void AddPointer(const PointerEvent& event);
  static void AddKey(const std::string& key, bool down);
  static void Reset();

 private:
  static inline std::vector<PointerEvent> pointerEvents_;
  static inline std::vector<std::string> keysDown_;
  static inline std::vector<std::string> keysUp_;
  static inline std::vector<std::string> keysHeld_;
  static inline std::vector<Touch> touches_;
  static inline Vector2 mousePosition_;
  static inline bool mouseHeld_ = false;
  static inline bool mouseDown_ = false;
  static inline bool mouseUp_ = false;
};

}  // namespace engine
