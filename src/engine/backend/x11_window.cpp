#include "engine/backend/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace engine {
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  if (!window) return false;
  // SDL reads this version to learn the structure's layout, so it must be set before the query.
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

std::string X11Window::Address(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return {};
  const char* name = DisplayString(info.info.x11.display);
  return "x11 " + std::string(name ? name : "") + " " + std::to_string(info.info.x11.window);
}

bool X11Window::BringForward(const std::string& address) {
  std::istringstream words(address);
  std::string kind, displayName;
  unsigned long id = 0;
  if (!(words >> kind >> displayName >> id) || kind != "x11" || id == 0) return false;
  // Only on our own display: a copy on another seat or screen is not ours to raise.
  const char* ours = std::getenv("DISPLAY");
  if (!ours || displayName != ours) return false;
  Display* display = XOpenDisplay(displayName.c_str());
  if (!display) return false;
  const Window window = id;
  XWindowAttributes attributes;
  // An id that is not a window makes Xlib report an error, which would end this process.
  auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const bool exists = XGetWindowAttributes(display, window, &attributes) != 0;
  if (exists) {
    XMapRaised(display, window);
    // The window manager's way: a request to activate it, as a pager sends.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
  }
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return exists;
}

std::optional<bool> X11Window::HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return std::nullopt;
  Display* display = info.info.x11.display;
  // True means the atom is looked up, not created; if it does not exist, no window manager has
  // announced itself by it.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  const bool present = status == Success && type == XA_WINDOW && count == 1;
  // Xlib allocates this buffer, and it must be freed even when the property fails the test above.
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
