/*
 * Turns one SDL event at a time into zero, one or two platform events, appended to the caller's
 * list. A switch on the event type picks the case, and two small builders fill the records: one
 * for pointers, one for events that carry at most a key name. The state kept between calls is the
 * table of key combinations announced as down, so a key's press and release must pass through the
 * same translator object.
 */
#include "engine/backend/sdl_event_translator.h"

#include <SDL.h>

namespace engine {
namespace {

// The mouse passes -1 as the id, while a finger passes its own SDL id.
PlatformEvent PointerAt(PointerEvent::Phase phase, float x, float y, int id) {
  PlatformEvent e;
  e.kind = PlatformEvent::Kind::Pointer;
  e.pointer.phase = phase;
  e.pointer.screenPosition = {x, y};
  e.pointer.pointerId = id;
  return e;
}

PlatformEvent Plain(PlatformEvent::Kind kind, std::string key = {}) {
  PlatformEvent e;
  e.kind = kind;
  e.key = std::move(key);
  return e;
}

bool IsModifierKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI: return true;
    default: return false;
  }
}

}  // namespace

// Each KMOD mask covers the left and the right key, so holding both Ctrl keys still gives one
// "Ctrl+". With none of the four held the result is empty, which Translate takes as no combination
// to report.
std::string ModifierPrefix(unsigned modifiers) {
  std::string prefix;
  if (modifiers & KMOD_CTRL) prefix += "Ctrl+";
  if (modifiers & KMOD_ALT) prefix += "Alt+";
  if (modifiers & KMOD_SHIFT) prefix += "Shift+";
  if (modifiers & KMOD_GUI) prefix += "Super+";
  return prefix;
}

void SdlEventTranslator::Translate(const SDL_Event& event, ScreenSize window, std::vector<PlatformEvent>& out) {
  using Phase = PointerEvent::Phase;
  using Kind = PlatformEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      out.push_back(PointerAt(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                              static_cast<float>(event.button.x), static_cast<float>(event.button.y), -1));
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      out.push_back(PointerAt(Phase::Move, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), -1));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                          : event.type == SDL_FINGERUP ? Phase::Up
                                                       : Phase::Move;
      // SDL gives finger positions as fractions of the window: x 0.5 in a window 1080 wide becomes
      // 540.
      out.push_back(PointerAt(phase, event.tfinger.x * static_cast<float>(window.width),
                              event.tfinger.y * static_cast<float>(window.height),
                              static_cast<int>(event.tfinger.fingerId)));
      return;
    }
    case SDL_KEYDOWN: {
      if (event.key.repeat) return;
      const SDL_Keycode code = event.key.keysym.sym;
      // The name is copied because SDL may reuse the returned buffer at its next call. Keys
      // without a name give an empty string and are dropped, here and on release alike.
      const std::string name = SDL_GetKeyName(code);
      if (name.empty()) return;
      out.push_back(Plain(Kind::KeyDown, name));
      // Pressing Ctrl already sets the Ctrl bit in its own event, so without this test it would
      // also be reported as "Ctrl+Left Ctrl".
      const std::string prefix = IsModifierKey(code) ? std::string() : ModifierPrefix(event.key.keysym.mod);
      if (!prefix.empty()) {
        // The full name is stored because the modifiers may have changed by the time the key is
        // released.
        heldCombos_[code] = prefix + name;
        out.push_back(Plain(Kind::KeyDown, prefix + name));
      }
      return;
    }
    case SDL_KEYUP: {
      const SDL_Keycode code = event.key.keysym.sym;
      const std::string name = SDL_GetKeyName(code);
      if (name.empty()) return;
      out.push_back(Plain(Kind::KeyUp, name));
      // The stored name is used, not the current modifiers. Press Ctrl, press Q, let go of Ctrl,
      // then of Q: the last release still sends "Q" up and "Ctrl+Q" up.
      if (auto it = heldCombos_.find(code); it != heldCombos_.end()) {
        out.push_back(Plain(Kind::KeyUp, it->second));
        heldCombos_.erase(it);
      }
      return;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(Plain(Kind::FocusLost)); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(Plain(Kind::FocusGained)); return;
        // A minimised window is the desktop's "app in the background".
        case SDL_WINDOWEVENT_MINIMIZED: out.push_back(Plain(Kind::Pause)); return;
        case SDL_WINDOWEVENT_RESTORED: out.push_back(Plain(Kind::Resume)); return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          PlatformEvent e;
          e.kind = Kind::Resize;
          e.width = event.window.data1;
          e.height = event.window.data2;
          out.push_back(e);
          return;
        }
        default: return;
      }
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back(Plain(Kind::Quit)); return;
    default: return;
  }
}

}  // namespace engine
