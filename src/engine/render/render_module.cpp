#include "engine/render/render_module.h"

#include "engine/backend/render_surface.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"

#include <SDL.h>

namespace engine {
namespace {

// Runs the camera's picture passes over what the renderer's current target shows and puts
// the result back in its place.
void ApplyImageEffects(SDL_Renderer* renderer, const Camera& camera, ScreenSize size) {
  RenderTexture picture{size.width, size.height, 0, {}};
  picture.rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), size.width * 4) != 0) {
    LogError("engine", "cannot read the picture for its effects: {}", SDL_GetError());
    return;
  }
  camera.ApplyImageEffects(picture);
  if (picture.width != size.width || picture.height != size.height ||
      picture.rgba.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4) {
    return;  // a pass that changed the size leaves nothing to put back
  }
  SDL_Texture* result =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!result) return;
  SDL_UpdateTexture(result, nullptr, picture.rgba.data(), size.width * 4);
  SDL_SetTextureBlendMode(result, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, result, nullptr, nullptr);
  SDL_DestroyTexture(result);
}

}  // namespace

RenderModule::RenderModule() {
  if (active_) LogError("engine", "a second render module was created while one is running");
  active_ = this;
  Camera::renderHook = [](Camera& camera) {
    if (active_) active_->RenderToTarget(camera);
  };
}

RenderModule::~RenderModule() {
  if (target_) SDL_DestroyTexture(target_);
  scene_.Reset();
  if (active_ == this) {
    active_ = nullptr;
    Camera::renderHook = nullptr;
  }
}

RenderSurface* RenderModule::Surface() {
  Engine* engine = Engine::current();
  auto* surface = engine ? dynamic_cast<RenderSurface*>(&engine->backend()) : nullptr;
  if (!surface) return nullptr;
  if (generationKnown_ && surface->generation() != generation_) {
    // The old renderer is gone and took its textures along.
    scene_.Forget();
    target_ = nullptr;
  }
  generation_ = surface->generation();
  generationKnown_ = true;
  return surface->renderer() ? surface : nullptr;
}

void RenderModule::OnRender(Engine& engine) {
  // Only here may the surface follow a new screen size: a capture between frames must
  // still find the frame that was presented.
  if (auto* backendSurface = dynamic_cast<RenderSurface*>(&engine.backend())) backendSurface->PrepareFrame();
  RenderSurface* surface = Surface();
  if (!surface) return;
  Camera* camera = Camera::main();
  // The off-screen picture first: switching targets back and forth never disturbs the frame.
  if (camera && camera->targetTexture) RenderToTarget(*camera);
  SDL_SetRenderTarget(surface->renderer(), nullptr);
  scene_.Prepare(surface->renderer(), engine.scene(), camera, surface->outputSize());
  // A resting screen is not drawn again: the same calls over the same textures on a surface
  // that still shows the last frame would only burn the CPU (the software renderer spends
  // most of a frame blending). Picture passes may change with time, so they always draw.
  const bool effects = camera && camera->HasImageEffects();
  const std::uint64_t signature = scene_.signature();
  if (!redrawEveryFrame && shown_ && !effects && signature == shownSignature_ &&
      scene_.textureWrites() == shownWrites_ && generation_ == shownGeneration_ && surface->StillShowsLastFrame()) {
    scene_.EndFrame();
    ++framesKept_;
    lastKept_ = true;
    return;
  }
  // The software renderer redraws and shows only what changed; picture passes, an accelerated
  // renderer (whose back buffers are not kept) and a lost frame draw it whole.
  if (!surface->StillShowsLastFrame()) scene_.ForgetShown();
  if (!effects && !redrawWhole && !redrawEveryFrame && scene_.software()) {
    scene_.ExecuteChanges(regions_);
    const ScreenSize size = surface->outputSize();
    const bool part = regions_.size() != 1 || regions_[0].x1 - regions_[0].x0 < size.width ||
                      regions_[0].y1 - regions_[0].y0 < size.height;
    if (part) ++framesInPart_;
    if (!surface->PresentRegions(regions_)) surface->Present();
  } else {
    scene_.ForgetShown();
    scene_.Execute();
    if (effects) ApplyImageEffects(surface->renderer(), *camera, surface->outputSize());
    surface->Present();
  }
  shown_ = true;
  shownSignature_ = signature;
  shownWrites_ = scene_.textureWrites();
  shownGeneration_ = generation_;
  scene_.EndFrame();
  ++frames_;
  lastKept_ = false;
}

double RenderModule::NextWorkDue(const Engine&) const { return lastKept_ ? kNoWorkDue : kWorkDueNow; }

void RenderModule::OnShutdown(Engine& engine) {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  scene_.Reset();
}

bool RenderModule::DrawOffscreen(const Camera* camera, ScreenSize size, std::vector<std::uint8_t>& rgba) {
  RenderSurface* surface = Surface();
  Engine* engine = Engine::current();
  if (!surface || !engine || size.width <= 0 || size.height <= 0) return false;
  SDL_Renderer* renderer = surface->renderer();
  if (!target_ || targetSize_.width != size.width || targetSize_.height != size.height) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    targetSize_ = size;
    if (!target_) {
      LogError("engine", "cannot make an off-screen target {}x{}: {}", size.width, size.height, SDL_GetError());
      return false;
    }
  }
  SDL_SetRenderTarget(renderer, target_);
  scene_.Draw(renderer, engine->scene(), camera, size);
  if (camera && camera->HasImageEffects()) ApplyImageEffects(renderer, *camera, size);
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4) == 0;
  SDL_SetRenderTarget(renderer, nullptr);
  if (!read) LogError("engine", "cannot read the off-screen target: {}", SDL_GetError());
  return read;
}

void RenderModule::RenderToTarget(Camera& camera) {
  const std::shared_ptr<RenderTexture> target = camera.targetTexture;
  if (!target) return;
  DrawOffscreen(&camera, {target->width, target->height}, target->rgba);
}

bool RenderModule::CaptureFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) {
  RenderSurface* surface = Surface();
  if (!surface) return false;
  if (surface->ReadFrame(rgba, size)) return true;
  size = surface->outputSize();
  return DrawOffscreen(Camera::main(), size, rgba);
}

bool RenderModule::DrawAgainWhole(std::vector<std::uint8_t>& rgba, ScreenSize& size) {
  RenderSurface* surface = Surface();
  if (!surface) return false;
  SDL_SetRenderTarget(surface->renderer(), nullptr);
  scene_.Execute();
  surface->Present();
  return surface->ReadFrame(rgba, size);
}

bool RenderModule::Screenshot(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  ScreenSize size;
  if (!CaptureFrame(rgba, size)) {
    LogError("engine", "no frame to save as '{}'", path);
    return false;
  }
  return SavePng(path, size.width, size.height, rgba);
}

}  // namespace engine
