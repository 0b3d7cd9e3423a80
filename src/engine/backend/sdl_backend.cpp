#include "engine/backend/sdl_backend.h"
#include "engine/backend/first_frame_report.h"
#include "engine/backend/video_drivers.h"
#include "engine/backend/x11_window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/child_process.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Displays that SDL cannot measure or that have no usable area are skipped, so the list may be
// empty and callers must allow for that.
std::vector<DisplayArea> UsableDisplayAreas() {
  std::vector<DisplayArea> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

// SDL's video and events, with the driver this session prefers; counted, so each start is
// matched by one SDL_QuitSubSystem.
bool StartVideo() {
  if (const std::optional<std::string> drivers = PreferredVideoDrivers(CurrentDisplaySession())) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
  }
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

EarlyVideoStart::EarlyVideoStart() : started_(StartVideo()) {}

EarlyVideoStart::~EarlyVideoStart() {
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, ScreenSize size, bool softwareRenderer,
                                             std::optional<WindowGeometry> place, std::string* failure) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const DisplaySession session = CurrentDisplaySession();
  if (!StartVideo()) {
    LogError("engine", "cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  backend->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (const std::optional<std::string> reason = InvisibleWindowReason(driver ? driver : "", session)) {
    if (failure) {
      *failure = *reason;
    } else {
      LogError("engine", "{}", *reason);
    }
    return nullptr;
  }
  LogInfo("engine", "video driver: {}", driver ? driver : "?");
  const std::vector<DisplayArea> displays = UsableDisplayAreas();
  WindowGeometry g;
  if (place) {
    g = FitToDisplays(*place, displays);
  } else if (displays.empty()) {
    g = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, size.width), std::max(1, size.height), false};
  } else {
    // Fitted, with its aspect, into the first display's usable area and centred there (not on
    // the whole display: a panel may take part of it).
    const DisplayArea first = displays.front();
    g = FitToDisplays({first.x, first.y, std::max(1, size.width), std::max(1, size.height), false}, displays);
    g.x = first.x + (first.width - g.width) / 2;
    g.y = first.y + (first.height - g.height) / 2;
  }
  backend->window_ =
      SDL_CreateWindow(title.c_str(), g.x, g.y, g.width, g.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!backend->window_) {
    LogError("engine", "cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  // A lost X server: the game is saved before the process ends.
  X11Window::OnDisplayLoss(backend->window_, &Engine::LeaveWithoutDisplay);
  backend->NoteWindowedPlace();
  if (place && place->fullscreen) backend->SetFullscreen(true);
  backend->frameFitted_ = backend->KeepFrameOnDisplay();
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

std::string SdlBackend::WindowAddress() const { return X11Window::Address(window_); }

void SdlBackend::SkipComposeTable() {
  // xkbcommon, which reads the table under Wayland, refuses an empty file with an error line;
  // it parses the table quickly, so a Wayland session keeps it.
  const std::optional<std::string> drivers = PreferredVideoDrivers(CurrentDisplaySession());
  if (drivers && drivers->starts_with("wayland")) return;
  ChildProcess::SetForThisProcessOnly("XCOMPOSEFILE", "/dev/null");
}

SdlBackend::~SdlBackend() {
  // Saved first, because geometry() still queries the window. The renderer then goes before its
  // window, and the video subsystem last.
  if (memory_ && window_) memory_->Save(geometry());
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::PollEvents(std::vector<PlatformEvent>& out) {
  // One pump of the platform's queue a frame: SDL_PollEvent pumps again for every event.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
      SetFullscreen(!fullscreen());
    } else if (event.type == SDL_WINDOWEVENT &&
               (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      NoteWindowedPlace();
    }
    if (event.type == SDL_WINDOWEVENT && !frameFitted_ &&
        (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
      // Some window managers tell the frame only once the window is on screen.
      frameFitted_ = KeepFrameOnDisplay();
    }
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: frameLost_ = true; break;
        default: break;
      }
    }
    if (!controllers_.Translate(event, out)) translator_.Translate(event, screenSize(), out);
  }
}

bool SdlBackend::fullscreen() const {
  // SDL does not know about a window laid over the display by hand, so that case has its own flag.
  return placedFullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::SetFullscreen(bool on) {
  if (on == fullscreen()) return;
  // Last chance to record the windowed place: once full screen is on, NoteWindowedPlace leaves the
  // record alone.
  if (on) NoteWindowedPlace();
  frameLost_ = true;
  // Without a window manager nobody grants full screen, yet SDL counts it granted and
  // reports the desktop's size for a window that kept its own: the game would lay out for a
  // screen it does not have. The window is laid over the display by hand instead, so its
  // size is always the one it really has.
  if (placedFullscreen_ || X11Window::HasWindowManager(window_) == false) {
    PlaceOverDisplay(on);
    return;
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning("engine", "cannot {} full screen: {}", on ? "enter" : "leave", SDL_GetError());
  }
}

void SdlBackend::PlaceOverDisplay(bool on) {
  if (on) {
    SDL_Rect area{0, 0, windowed_.width, windowed_.height};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &area) != 0) {
      LogWarning("engine", "cannot enter full screen: {}", SDL_GetError());
      // Nothing has been changed yet, so the window stays as it was and `placedFullscreen_` stays
      // false.
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, area.x, area.y);
    SDL_SetWindowSize(window_, area.w, area.h);
  } else {
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
  }
  placedFullscreen_ = on;
}

bool SdlBackend::KeepFrameOnDisplay() {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return true;  // this video driver knows of no frames
  }
  if (frame.top + frame.left + frame.bottom + frame.right <= 0) return false;
  if (fullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) return true;
  WindowGeometry now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.width, &now.height);
  const WindowGeometry fitted = FitToDisplays(now, UsableDisplayAreas(), frame);
  if (fitted != now) {
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    SDL_SetWindowPosition(window_, fitted.x, fitted.y);
    NoteWindowedPlace();
    frameLost_ = true;
  }
  return true;
}

void SdlBackend::NoteWindowedPlace() {
  // Maximised and full-screen sizes are the desktop's, not a place to come back to.
  if (placedFullscreen_) return;
  // Minimised windows are skipped too, so the record keeps the last ordinary place.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowGeometry SdlBackend::geometry() const {
  WindowGeometry g = windowed_;
  g.fullscreen = fullscreen();
  return g;
}

void SdlBackend::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning("engine", "clipboard: {}", SDL_GetError());
}

std::string SdlBackend::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL allocates the text for the caller, so it is released once copied.
  SDL_free(text);
  return copy;
}

double SdlBackend::Now() {
  // Subtracting the integer counters before converting keeps the precision that large absolute
  // counts would lose as doubles.
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
}

ScreenSize SdlBackend::screenSize() const {
  ScreenSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlBackend::SleepUntil(double seconds) {
  const double remaining = seconds - Now();
  // Whole milliseconds only: 0.0167 s left asks for a delay of 16 ms. A time already past returns
  // at once.
  if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

bool SdlBackend::WaitForEvents(double seconds) {
  const double remaining = seconds - Now();
  if (remaining <= 0) return false;
  if (controllers_.anyOpen()) {
    // SDL would poll an open controller every millisecond inside its wait: a frame's time
    // between looks at the queue costs far less.
    SDL_Delay(static_cast<Uint32>(std::min(remaining, 1.0 / 60.0) * 1000.0));
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  }
  // Sleeps in the display connection's poll; a null event leaves the event queued.
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(remaining * 1000.0))) == 1;
}

ScreenSize SdlBackend::outputSize() const {
  ScreenSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlBackend::Present() {
  SDL_RenderPresent(renderer_);
  AfterPresent();
  // A full present repaints the whole window, so region presents may follow until an event marks
  // the frame lost again.
  frameLost_ = false;
}

void SdlBackend::AfterPresent() {
  ReportFirstFrame();
  // Starting the controllers scans the input devices: the first frame does not wait for it,
  // and pads already plugged in still arrive as "device added" events at the next frame.
  if (!controllersAsked_) {
    // Set before the start, so the controllers are started once, whatever comes of it.
    controllersAsked_ = true;
    controllers_.Start();
  }
}

bool SdlBackend::PresentRegions(std::span<const PixelBox> regions) {
  // Region updates need the software window surface and an intact earlier picture; otherwise the
  // caller has to present the whole frame.
  if (!software_ || frameLost_) return false;
  // What the queue holds lands in the window surface; only the regions go to the screen.
  SDL_RenderFlush(renderer_);
  rects_.clear();
  for (const PixelBox& box : regions) {
    // x1 and y1 lie just past the box: x0 = 10 and x1 = 30 give a width of 20.
    if (!box.empty()) rects_.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
  }
  // With no rectangles left nothing is sent to the screen, yet the frame counts as presented. A
  // refused update falls back to presenting everything.
  if (!rects_.empty() && SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0) {
    SDL_RenderPresent(renderer_);
  }
  AfterPresent();
  return true;
}

bool SdlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size) {
  if (!software_) return false;
  size = outputSize();
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4) == 0;
}

std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, ScreenSize size, bool softwareRenderer,
                                        std::string* failure) {
  Log::OpenDesktopFile(Application::stateDataPath());
  WindowMemory memory(WindowMemory::DefaultPath());
  std::optional<WindowGeometry> place = memory.Load();
  if (place && !WindowMemory::restoreSize) {
    place->width = size.width;
    place->height = size.height;
  }
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open(title, size, softwareRenderer, place, failure);
  if (backend) backend->KeepPlaceIn(std::move(memory));
  return backend;
}

}  // namespace engine
