#include "engine/backend/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace engine {
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  if (!window) return false;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

void (*g_leave)() = nullptr;

// Xlib ends the process as soon as this returns, so the leaving comes first.
int OnDisplayLost(Display*) {
  if (g_leave) g_leave();
  return 0;
}

}  // namespace

void X11Window::OnDisplayLoss(SDL_Window* window, void (*leave)()) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  g_leave = leave;
  XSetIOErrorHandler(OnDisplayLost);
}

std::optional<bool> X11Window::HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return std::nullopt;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  const bool present = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return present;
}

std::optional<ScreenSize> X11Window::Size(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return std::nullopt;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  return ScreenSize{attributes.width, attributes.height};
}

}  // namespace engine
