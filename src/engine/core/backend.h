#pragma once

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

/// Something the platform reports between frames.
struct PlatformEvent {
  enum class Kind { Pointer, KeyDown, KeyUp, FocusLost, FocusGained, Pause, Resume, Quit, Resize };
  Kind kind = Kind::Pointer;
  PointerEvent pointer;
  std::string key;
  int width = 0;
  int height = 0;
};

/// Window size in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

/// The platform under the engine: a real SDL window or the headless stand-in. It supplies
/// events, the real clock, the screen size and frame presentation.
class Backend {
 public:
  virtual ~Backend() = default;
  /// Appends what happened since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  /// Real seconds since the backend started (virtual when headless).
  [[nodiscard]] virtual double Now() = 0;
  [[nodiscard]] virtual ScreenSize screenSize() const = 0;
  [[nodiscard]] virtual bool headless() const = 0;
  /// Waits until the real clock reads `seconds` (no-op when headless).
  virtual void SleepUntil(double seconds) {}
  /// Waits until an event arrives or the real clock reads `seconds`, whichever comes first
  /// (no-op when headless); the event stays for the next `PollEvents`. True when woken by an
  /// event.
  virtual bool WaitForEvents(double seconds) {
    SleepUntil(seconds);
    return false;
  }
  /// Puts text on the desktop's clipboard. This base keeps it in memory, which is all a
  /// headless run has; a windowed backend hands it to the desktop as well.
  virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }
  [[nodiscard]] virtual std::string GetClipboardText() { return clipboard_; }
  /// How another process finds this window to bring it forward (see
  /// `X11Window::BringForward`); empty without a window it can reach.
  [[nodiscard]] virtual std::string WindowAddress() const { return {}; }

 protected:
  std::string clipboard_;
};

/// A backend with a virtual clock and a queue of injected events; no display. The engine's
/// tests use it directly; the full headless backend adds software rendering on top.
class VirtualBackend : public Backend {
 public:
  explicit VirtualBackend(ScreenSize size = {1080, 1920}) : size_(size) {}
  void PollEvents(std::vector<PlatformEvent>& out) override {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
  }
  [[nodiscard]] double Now() override { return now_; }
  [[nodiscard]] ScreenSize screenSize() const override { return size_; }
  [[nodiscard]] bool headless() const override { return true; }

  /// Advances the virtual clock; the engine does this before each headless frame.
  void Advance(double seconds) { now_ += seconds; }
  void Inject(const PlatformEvent& event) { queued_.push_back(event); }
  void Resize(ScreenSize size) { size_ = size; }

 private:
  ScreenSize size_;
  double now_ = 0;
  std::vector<PlatformEvent> queued_;
};

}  // namespace engine
