#pragma once

#include "engine/core/backend.h"
#include "engine/core/pixel_box.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;

namespace engine {

/// What the renderer draws on: an SDL renderer with an output size, presented once per frame.
/// Both backends implement it, so one drawing code serves the window and the headless surface.
class RenderSurface {
 public:
  virtual ~RenderSurface() = default;
  /// Makes the surface match the backend's current size before a frame is drawn. May replace
  /// the renderer (then `generation()` changes and every texture made on the old one is gone).
  virtual void PrepareFrame() {}
  [[nodiscard]] virtual SDL_Renderer* renderer() = 0;
  /// Drawable size in pixels.
  [[nodiscard]] virtual ScreenSize outputSize() const = 0;
  /// Shows what was drawn since the last present.
  virtual void Present() = 0;
  /// Shows what was drawn, of which only the pixels in `regions` changed since the last
  /// present. False when the surface can only show whole frames (then call Present).
  virtual bool PresentRegions(std::span<const PixelBox> /*regions*/) { return false; }
  /// False when the last presented frame may be gone from the screen (a window uncovered,
  /// shown again, resized): the next frame must be drawn even if nothing changed.
  [[nodiscard]] virtual bool StillShowsLastFrame() const { return true; }
  /// Copies the last presented frame as RGBA bytes, rows top to bottom. False when this
  /// surface cannot read it back reliably (the renderer then draws the scene again).
  virtual bool ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) = 0;
  /// Changes whenever the renderer was replaced; textures belong to one generation.
  [[nodiscard]] virtual std::uint64_t generation() const { return 0; }
};

}  // namespace engine
