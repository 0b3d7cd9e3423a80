#pragma once

#include "engine/backend/render_surface.h"
#include "engine/core/backend.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

/// The backend with no display: the virtual clock and injected events of `VirtualBackend`,
/// plus an SDL software renderer drawing into a plain RGBA surface of the screen size. Works
/// under any video driver (tests run with SDL_VIDEODRIVER=dummy) because no window is made.
class HeadlessBackend : public VirtualBackend, public RenderSurface {
 public:
  explicit HeadlessBackend(ScreenSize size = {1080, 1920});
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  /// Rebuilds the surface when `Resize` changed the screen size since the last frame.
  void PrepareFrame() override;
  [[nodiscard]] SDL_Renderer* renderer() override { return renderer_; }
  [[nodiscard]] ScreenSize outputSize() const override;
  void Present() override;
  bool PresentRegions(std::span<const PixelBox> regions) override;
  bool ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) override;
  [[nodiscard]] std::uint64_t generation() const override { return generation_; }

 private:
  void CreateSurface(ScreenSize size);
  void DestroySurface();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint64_t generation_ = 0;
};

/// A headless backend of that screen size.
[[nodiscard]] std::unique_ptr<Backend> MakeHeadlessBackend(ScreenSize size);

}  // namespace engine
