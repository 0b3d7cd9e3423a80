/*
 * Opens game controllers as SDL announces them and turns their buttons and left stick into key
 * down and key up events. Start comes first, since the device events that open controllers depend
 * on the subsystem it initialises. Translate then keeps the open handles by instance id and passes
 * stick motion to StickAxis, which reports changes of direction, not each motion. The two stick
 * directions are shared by all open controllers.
 */
#include "engine/backend/sdl_game_controllers.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/pad_buttons.h"

namespace engine {
namespace {
// Half the stick's travel, with a smaller return point so a resting thumb does not flicker.
constexpr int kPushed = 16384;
constexpr int kReleased = 12000;

PlatformEvent PadEvent(bool down, std::string_view button) {
  PlatformEvent e;
  e.kind = down ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
  e.key = PadKey(button);
  return e;
}
}  // namespace

// The handles are closed while the subsystem that owns them is still running. It is shut down only
// if Start succeeded, so SDL's count of initialisations stays balanced.
SdlGameControllers::~SdlGameControllers() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGameControllers::Start() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("engine", "no game controllers: {}", SDL_GetError());
    return false;
  }
  // Controllers already plugged in arrive as "device added" events too.
  started_ = true;
  return true;
}

bool SdlGameControllers::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In an "added" event `which` is a device index, good for opening; in a "removed" event it
      // is the instance id. The map is therefore keyed by the instance id read below.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        LogWarning("engine", "cannot open game controller {}: {}", event.cdevice.which, SDL_GetError());
        return true;
      }
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      // SDL counts repeated opens of one device, so closing here gives back the extra reference
      // and leaves the stored handle open.
      if (open_.count(id)) {
        SDL_GameControllerClose(controller);
        return true;
      }
      open_[id] = controller;
      const char* name = SDL_GameControllerName(controller);
      LogInfo("engine", "game controller connected: {}", name ? name : "unnamed");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        LogInfo("engine", "game controller disconnected");
      }
      // A stick held over at the moment of unplugging would stay down for good.
      StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 0, out);
      StickAxis(SDL_CONTROLLER_AXIS_LEFTY, 0, out);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      // SDL has no string for a button it does not know; such a button sends no key event, but the
      // SDL event still counts as handled.
      if (name) out.push_back(PadEvent(event.type == SDL_CONTROLLERBUTTONDOWN, name));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: StickAxis(event.caxis.axis, event.caxis.value, out); return true;
    default: return false;
  }
}

void SdlGameControllers::StickAxis(int axis, int value, std::vector<PlatformEvent>& out) {
  int* held = nullptr;
  std::string_view negative, positive;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    held = &stickX_, negative = "dpleft", positive = "dpright";
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    held = &stickY_, negative = "dpup", positive = "dpdown";
  } else {
    return;
  }
  // Between the two thresholds the old direction stands. From rest, 13000 does nothing and 17000
  // presses "dpright"; falling back to 13000 keeps it down, and 11000 releases it.
  int now = *held;
  if (value <= -kPushed)
    now = -1;
  else if (value >= kPushed)
    now = 1;
  else if (value > -kReleased && value < kReleased)
    now = 0;
  if (now == *held) return;
  // The old direction goes up before the new one goes down, so a stick flung from left to right
  // never holds both at once.
  if (*held != 0) out.push_back(PadEvent(false, *held < 0 ? negative : positive));
  if (now != 0) out.push_back(PadEvent(true, now < 0 ? negative : positive));
  *held = now;
}

}  // namespace engine
