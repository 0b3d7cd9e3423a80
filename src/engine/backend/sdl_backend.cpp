#include "engine/backend/sdl_backend.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, ScreenSize size, bool softwareRenderer) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError("engine", "cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  backend->videoStarted_ = true;
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, size.width), std::max(1, size.height), SDL_WINDOW_RESIZABLE);
  if (!backend->window_) {
    LogError("engine", "cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  if (!softwareRenderer) {
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (!backend->renderer_) LogWarning("engine", "no accelerated renderer ({}), using software", SDL_GetError());
  }
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    LogError("engine", "cannot create a renderer: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(backend->renderer_, &info) == 0) {
    backend->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    LogInfo("engine", "renderer: {}", info.name);
  }
  backend->startCounter_ = SDL_GetPerformanceCounter();
  backend->counterFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  return backend;
}

SdlBackend::~SdlBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::PollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) translator_.Translate(event, screenSize(), out);
}

double SdlBackend::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
}

ScreenSize SdlBackend::screenSize() const {
  ScreenSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlBackend::SleepUntil(double seconds) {
  const double remaining = seconds - Now();
  if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

ScreenSize SdlBackend::outputSize() const {
  ScreenSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

bool SdlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) {
  if (!software_) return false;
  size = outputSize();
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4) == 0;
}

std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, ScreenSize size, bool softwareRenderer) {
  return SdlBackend::Open(title, size, softwareRenderer);
}

}  // namespace engine
