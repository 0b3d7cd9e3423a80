#pragma once

#include "engine/backend/render_surface.h"
#include "engine/backend/sdl_event_translator.h"
#include "engine/core/backend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

/// The desktop backend: one resizable SDL window of any aspect, its renderer, the real clock
/// and the platform's events (see `SdlEventTranslator` for how they are named). With the
/// software renderer SDL's framebuffer acceleration is turned off, which keeps a software
/// window cheap; "auto" takes SDL's default renderer and falls back to software.
class SdlBackend : public Backend, public RenderSurface {
 public:
  /// Opens the window; null (logged) when there is no video device or SDL refuses.
  [[nodiscard]] static std::unique_ptr<SdlBackend> Open(const std::string& title, ScreenSize size, bool softwareRenderer);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void PollEvents(std::vector<PlatformEvent>& out) override;
  /// Seconds since the window opened, from the performance counter.
  [[nodiscard]] double Now() override;
  /// The window's size in pixels, the unit of pointer events.
  [[nodiscard]] ScreenSize screenSize() const override;
  [[nodiscard]] bool headless() const override { return false; }
  /// Sleeps (SDL_Delay) until the clock reads `seconds`.
  void SleepUntil(double seconds) override;

  [[nodiscard]] SDL_Renderer* renderer() override { return renderer_; }
  [[nodiscard]] ScreenSize outputSize() const override;
  void Present() override;
  /// Only the software renderer keeps the presented frame readable.
  bool ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) override;

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] bool softwareRenderer() const { return software_; }

 private:
  SdlBackend() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = true;
  bool videoStarted_ = false;
  std::uint64_t startCounter_ = 0;
  double counterFrequency_ = 1.0;
  SdlEventTranslator translator_;
};

/// An SDL window backend, or null (logged) when no window can be opened.
[[nodiscard]] std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, ScreenSize size, bool softwareRenderer);

}  // namespace engine
