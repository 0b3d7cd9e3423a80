#pragma once

#include "engine/backend/render_surface.h"
#include "engine/backend/sdl_event_translator.h"
#include "engine/backend/sdl_game_controllers.h"
#include "engine/backend/window_memory.h"
#include "engine/core/backend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Rect;

namespace engine {

/// The desktop backend: one resizable SDL window of any aspect, its renderer, the real clock
/// and the platform's events (see `SdlEventTranslator` for how they are named). With the
/// software renderer SDL's framebuffer acceleration is turned off, which keeps a software
/// window cheap; "auto" takes SDL's default renderer and falls back to software.
///
/// Desktop manners: F11 toggles full screen (the desktop's resolution, no mode change; with
/// no window manager to grant it, the window is laid over the display by hand); the
/// window asks for a high-density drawable, and the renderer draws at the drawable's size
/// (`outputSize`), so text and sprites stay sharp on a scaled display while pointer events
/// keep the window's units (`screenSize`).
class SdlBackend : public Backend, public RenderSurface {
 public:
  /// Opens the window: at `place` when given (brought onto a display that exists, and full
  /// screen if it was), else centred at `size`; a window larger than the display is scaled
  /// down to fit. Null (logged) when there is no video device or SDL refuses; null with the
  /// reason in `failure` (nothing logged) when no display answers and SDL would fall back to
  /// a driver that shows nothing.
  [[nodiscard]] static std::unique_ptr<SdlBackend> Open(const std::string& title, ScreenSize size,
                                                        bool softwareRenderer,
                                                        std::optional<WindowGeometry> place = std::nullopt,
                                                        std::string* failure = nullptr);
  /// The game takes no typed text, so X's input method needs no compose table (the dead key
  /// and Compose key sequences only make text), whose reading was a fifth of the time to the
  /// first frame. Points the game alone at an empty table (XCOMPOSEFILE, when the player set
  /// none; not in a Wayland session, see the definition); key events are the same. Call
  /// before any thread starts, ahead of `Open`.
  static void SkipComposeTable();
  /// Saves the window's place when one is kept (see `KeepPlaceIn`).
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// The platform's events; F11 also toggles full screen here (the key still reaches the
  /// game).
  void PollEvents(std::vector<PlatformEvent>& out) override;
  /// Seconds since the window opened, from the performance counter.
  [[nodiscard]] double Now() override;
  /// The window's size in its own units (pixels, or points on a scaled display), the unit
  /// of pointer events.
  [[nodiscard]] ScreenSize screenSize() const override;
  [[nodiscard]] bool headless() const override { return false; }
  /// Sleeps (SDL_Delay) until the clock reads `seconds`.
  void SleepUntil(double seconds) override;
  bool WaitForEvents(double seconds) override;
  /// The desktop's clipboard.
  void SetClipboardText(const std::string& text) override;
  [[nodiscard]] std::string GetClipboardText() override;
  /// The window's X11 address; empty on another windowing system.
  [[nodiscard]] std::string WindowAddress() const override;

  [[nodiscard]] SDL_Renderer* renderer() override { return renderer_; }
  [[nodiscard]] ScreenSize outputSize() const override;
  void Present() override;
  /// The software renderer's window surface shows the region alone.
  bool PresentRegions(std::span<const PixelBox> regions) override;
  [[nodiscard]] bool StillShowsLastFrame() const override { return !frameLost_; }
  /// Only the software renderer keeps the presented frame readable.
  bool ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) override;

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] bool softwareRenderer() const { return software_; }

  /// Full screen at the desktop's resolution, or back to the window's last place.
  void SetFullscreen(bool on);
  [[nodiscard]] bool fullscreen() const;
  /// Where the window is now; while in full screen, its place before, with `fullscreen` set.
  [[nodiscard]] WindowGeometry geometry() const;
  /// Remembers the window's place in `memory` when the backend closes.
  void KeepPlaceIn(WindowMemory memory) { memory_ = std::move(memory); }

 private:
  SdlBackend() = default;
  void NoteWindowedPlace();
  // Full screen without a window manager: the window itself covers the display, or goes back.
  void PlaceOverDisplay(bool on);
  // What follows each presented frame: the first-frame report, the controllers' start.
  void AfterPresent();
  // Once the window manager has framed the window: shrinks it (aspect kept) and moves it so
  // that the frame too lies inside the display's usable area. True once a frame was seen.
  bool KeepFrameOnDisplay();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = true;
  bool videoStarted_ = false;
  bool placedFullscreen_ = false;
  // Set by window events after which the desktop may have dropped the window's picture.
  bool frameLost_ = true;
  // The regions of a present, kept to spare each frame an allocation.
  std::vector<SDL_Rect> rects_;
  std::uint64_t startCounter_ = 0;
  double counterFrequency_ = 1.0;
  SdlEventTranslator translator_;
  SdlGameControllers controllers_;
  bool controllersAsked_ = false;
  // The window manager's frame has been taken into account (or there is none to wait for).
  bool frameFitted_ = false;
  // The window's place outside full screen, kept up to date as it moves and resizes.
  WindowGeometry windowed_;
  std::optional<WindowMemory> memory_;
};

/// SDL's video started ahead of the window, for as long as this lives; `SdlBackend::Open`
/// then finds it running. Make it before any thread starts: with no session bus named, D-Bus
/// forks a helper as SDL's video starts, and a child forked while another thread holds the
/// allocator's lock (a sanitizer's allocator takes no care of forks) never reaches its exec,
/// so the start would wait on it forever. Nothing happens when video does not start.
class EarlyVideoStart {
 public:
  EarlyVideoStart();
  ~EarlyVideoStart();
  EarlyVideoStart(const EarlyVideoStart&) = delete;
  EarlyVideoStart& operator=(const EarlyVideoStart&) = delete;

 private:
  bool started_ = false;
};

/// The program's window: opened where the player left it last time (`WindowMemory` in the
/// state folder; the size only while `WindowMemory::restoreSize`), and keeping its place for
/// the next run. A run started from the desktop also logs to the state folder
/// (`Log::OpenDesktopFile`). Null (logged, or with the reason in `failure`, as `Open`) when no
/// window can be opened.
[[nodiscard]] std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, ScreenSize size, bool softwareRenderer,
                                                      std::string* failure = nullptr);

}  // namespace engine
