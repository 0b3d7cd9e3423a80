/*
 * Draws frames in memory through SDL's software renderer, on a surface that follows the screen
 * size. PrepareFrame compares the two sizes before a frame and replaces surface and renderer
 * together when they differ. Drawing then goes through the renderer, and Present or ReadFrame
 * flushes its queued commands before the pixels are relied on.
 */
#include "engine/backend/headless_backend.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

HeadlessBackend::HeadlessBackend(ScreenSize size) : VirtualBackend(size) { CreateSurface(size); }

HeadlessBackend::~HeadlessBackend() { DestroySurface(); }

void HeadlessBackend::CreateSurface(ScreenSize size) {
  // SDL refuses empty surfaces; a zero-size screen still gets one pixel to draw on. ARGB is
  // the layout SDL's blitters are fastest at when they tint and blend.
  const int w = std::max(1, size.width), h = std::max(1, size.height);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    LogError("engine", "headless surface {}x{} failed: {}", w, h, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) LogError("engine", "headless software renderer failed: {}", SDL_GetError());
  // Textures belong to the renderer that made them; the new number tells their holders to make
  // them again.
  ++generation_;
}

void HeadlessBackend::DestroySurface() {
  // The renderer draws into the surface, so it goes first. Clearing both pointers lets
  // CreateSurface fail without leaving stale ones behind.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void HeadlessBackend::PrepareFrame() {
  const ScreenSize want = screenSize();
  const ScreenSize have = outputSize();
  if (want.width == have.width && want.height == have.height) return;
  DestroySurface();
  CreateSurface(want);
}

ScreenSize HeadlessBackend::outputSize() const {
  // After a failed creation this differs from any non-empty screen size, so the next PrepareFrame
  // tries again.
  if (!surface_) return {0, 0};
  return {surface_->w, surface_->h};
}

void HeadlessBackend::Present() {
  // The software renderer queues its commands; presenting flushes them into the surface.
  if (renderer_) SDL_RenderPresent(renderer_);
}

// There is no screen to spare work on, so the regions are ignored and the whole queue is flushed.
bool HeadlessBackend::PresentRegions(std::span<const PixelBox>) {
  Present();
  return true;
}

bool HeadlessBackend::ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) {
  if (!surface_) return false;
  if (renderer_) SDL_RenderFlush(renderer_);
  size = {surface_->w, surface_->h};
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  SDL_LockSurface(surface_);
  // Surface rows are `pitch` bytes apart, while the output is packed at four bytes a pixel: a 3x2
  // frame fills 24 bytes, 12 a row.
  const int converted = SDL_ConvertPixels(size.width, size.height, surface_->format->format, surface_->pixels,
                                          surface_->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4);
  SDL_UnlockSurface(surface_);
  if (converted != 0) return false;
  return true;
}

std::unique_ptr<Backend> MakeHeadlessBackend(ScreenSize size) { return std::make_unique<HeadlessBackend>(size); }

}  // namespace engine
