#pragma once

#include "engine/core/backend.h"

#include <string>
#include <unordered_map>
#include <vector>

union SDL_Event;

namespace engine {

/// Turns SDL events into the engine's platform events.
/// - Mouse (left button and motion) and touch (fingers, normalized coordinates times the
///   window size) become pointer events in window pixels; SDL's mouse copies of touches
///   are dropped so a touch is never reported twice.
/// - Keys go by SDL's key name ("Escape", "F11", "Q", "Return"...). A key pressed while
///   Ctrl, Alt, Shift or Super is held is reported twice: by its own name and as a
///   combination with the modifiers in that order ("Ctrl+Q", "Ctrl+Shift+S"); the
///   combination goes up when the key itself is released. Auto-repeats are dropped.
/// - Focus lost and gained, resize, and quit (closing the window, the system terminating
///   the app) map one to one.
class SdlEventTranslator {
 public:
  /// Appends what `event` means to `out`; `window` is the window size in pixels.
  void Translate(const SDL_Event& event, ScreenSize window, std::vector<PlatformEvent>& out);

 private:
  // Combination names sent on key down, by key code, so the matching key up follows.
  std::unordered_map<int, std::string> heldCombos_;
};

/// "Ctrl+", "Alt+", "Shift+", "Super+" prefixes for the held modifiers, in that order.
[[nodiscard]] std::string ModifierPrefix(unsigned modifiers);

}  // namespace engine
