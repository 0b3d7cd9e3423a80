/*
 * Plays script commands by looking up each verb in a table of handlers that the constructor fills.
 * Handlers turn a command into platform events injected into the backend, and step the engine one
 * frame after each event so that the game sees them one at a time. Pointer commands share one
 * path: a canvas point is converted to screen pixels, injected and followed by a frame. Objects
 * named by path are first reduced to the canvas point of their centre, then take the same path.
 */
#include "app/script_runner.h"

#include <cmath>
#include <csignal>

#include "app/scene_dump.h"
#include "engine/core/pad_buttons.h"
#include "engine/render/camera.h"

namespace app {

using engine::PlatformEvent;
using engine::PointerEvent;
using engine::Vector2;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr float kDefaultDragSeconds = 0.3f;
}  // namespace

// Handlers set afterwards under the same word replace these.
ScriptRunner::ScriptRunner(engine::Engine& engine, engine::VirtualBackend& backend)
    : engine_(engine), backend_(backend) {
  RegisterPointerWords();
  RegisterDeviceWords();
  RegisterOutputWords();
}

// Time and the pointer, at canvas points or at objects' centres.
void ScriptRunner::RegisterPointerWords() {
  auto point = [](const ScriptCommand& c, std::size_t i) { return Vector2{c.Number(i), c.Number(i + 1)}; };
  SetHandler("wait", [](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Wait(c.Number(0));
    return true;
  });
  SetHandler("press", [point](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Press(point(c, 0));
    return true;
  });
  SetHandler("move", [point](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Move(point(c, 0));
    return true;
  });
  SetHandler("release", [point](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Release(point(c, 0));
    return true;
  });
  // Down and up fall in separate frames, so a tap takes two.
  SetHandler("tap", [point](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Press(point(c, 0));
    r.Release(point(c, 0));
    return true;
  });
  SetHandler("drag", [point](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    r.Drag(point(c, 0), point(c, 2), c.args.size() > 4 ? c.Number(4) : kDefaultDragSeconds);
    return true;
  });
  SetHandler("tap-object", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    engine::GameObject* target = r.FindObject(c.args[0]);
    if (!target) {
      error = "no object at '" + c.args[0] + "'";
      return false;
    }
    // Taken once, before the press steps a frame: the game may move or destroy the object in
    // response, and the release still lands where the press did.
    const Vector2 at = r.CanvasPointOf(*target);
    r.Press(at);
    r.Release(at);
    return true;
  });
  SetHandler("drag-object", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    engine::GameObject* from = r.FindObject(c.args[0]);
    engine::GameObject* to = r.FindObject(c.args[1]);
    if (!from || !to) {
      // Names the first path when both are missing.
      error = "no object at '" + (from ? c.args[1] : c.args[0]) + "'";
      return false;
    }
    r.Drag(r.CanvasPointOf(*from), r.CanvasPointOf(*to), c.args.size() > 2 ? c.Number(2) : kDefaultDragSeconds);
    return true;
  });
}

// Keys, gamepad buttons and the window's focus.
void ScriptRunner::RegisterDeviceWords() {
  SetHandler("key", [](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    PlatformEvent down;
    down.kind = PlatformEvent::Kind::KeyDown;
    down.key = c.args[0];
    r.backend_.Inject(down);
    r.Frame();
    // Copied from the press so that both events carry the same key.
    PlatformEvent up = down;
    up.kind = PlatformEvent::Kind::KeyUp;
    r.backend_.Inject(up);
    r.Frame();
    return true;
  });
  SetHandler("pad", [](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    // A bare button is pressed and let go, as `key` does; "down" and "up" hold it.
    const bool press = c.args.size() < 2 || c.args[1] == "down";
    const bool release = c.args.size() < 2 || c.args[1] == "up";
    PlatformEvent e;
    // Gamepad buttons travel as ordinary key events under the name PadKey gives them. After `pad X
    // down` no release is sent until a later `pad X up`.
    e.key = engine::PadKey(c.args[0]);
    if (press) {
      e.kind = PlatformEvent::Kind::KeyDown;
      r.backend_.Inject(e);
      r.Frame();
    }
    if (release) {
      e.kind = PlatformEvent::Kind::KeyUp;
      r.backend_.Inject(e);
      r.Frame();
    }
    return true;
  });
  SetHandler("focus", [](const ScriptCommand& c, ScriptRunner& r, std::string&) {
    PlatformEvent e;
    // The grammar admits just `lost` and `gained`, so anything but `lost` means gained.
    e.kind = c.args[0] == "lost" ? PlatformEvent::Kind::FocusLost : PlatformEvent::Kind::FocusGained;
    r.backend_.Inject(e);
    r.Frame();
    return true;
  });
}

// Leaving (the normal way or as a crash) and what the run writes out.
void ScriptRunner::RegisterOutputWords() {
  SetHandler("quit", [](const ScriptCommand&, ScriptRunner& r, std::string&) {
    r.engine_.RequestQuit();
    return true;
  });
  SetHandler("abort", [](const ScriptCommand&, ScriptRunner&, std::string&) {
    // As a crash would: no focus or quit events, nothing flushed by us.
    std::raise(SIGKILL);
    return false;
  });
  SetHandler("screenshot", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    // The callback is tested first because calling an empty std::function throws; a run without
    // one reports a failed screenshot.
    if (!r.screenshot || !r.screenshot(c.args[0])) {
      error = "could not save the screenshot '" + c.args[0] + "'";
      return false;
    }
    return true;
  });
  SetHandler("dump", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    if (!WriteSceneDump(r.engine_.scene(), c.args[0])) {
      error = "could not write the dump '" + c.args[0] + "'";
      return false;
    }
    return true;
  });
}

// Quitting is tested before each command, so the rest of the script is skipped and the run still
// counts as a success. A word that is in the grammar but has no handler fails here, when its turn
// comes, after the commands before it have run.
bool ScriptRunner::Run(const Script& script, std::string& error) {
  for (const ScriptCommand& cmd : script.commands) {
    if (engine_.quitting()) return true;
    auto it = handlers_.find(cmd.verb);
    std::string why;
    if (it == handlers_.end()) {
      why = "no handler for '" + cmd.verb + "'";
    } else if (it->second(cmd, *this, why)) {
      continue;
    }
    error = "script line " + std::to_string(cmd.line) + ": " + ShortPrintableText(why);
    return false;
  }
  return true;
}

void ScriptRunner::Frame() { engine_.Step(kFrame); }

// Rounds to the nearest whole frame: 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame and steps
// none. A quit during the wait ends it early.
void ScriptRunner::Wait(float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames && !engine_.quitting(); ++i) Frame();
}

// Converts the point at the moment of the event, so a change of canvas or camera between two
// events is followed.
void ScriptRunner::Pointer(PointerEvent::Phase phase, Vector2 canvasPoint) {
  PlatformEvent e;
  e.kind = PlatformEvent::Kind::Pointer;
  e.pointer.phase = phase;
  e.pointer.screenPosition = CanvasToScreen(canvasPoint);
  e.pointer.pointerId = -1;
  backend_.Inject(e);
  Frame();
}

void ScriptRunner::Press(Vector2 p) { Pointer(PointerEvent::Phase::Down, p); }
void ScriptRunner::Move(Vector2 p) { Pointer(PointerEvent::Phase::Move, p); }
void ScriptRunner::Release(Vector2 p) { Pointer(PointerEvent::Phase::Up, p); }

void ScriptRunner::Drag(Vector2 from, Vector2 to, float seconds) {
  Press(from);
  // At least one move, so a drag of 0 seconds still reaches its target before the release. The
  // default 0.3 s gives 18 moves, 20 frames with the press and release.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Move(from + (to - from) * t);
  }
  Release(to);
}

// Falls back to 1080 by 1920 when the scene has no rectangular object named Canvas.
Vector2 ScriptRunner::CanvasSize() const {
  const engine::GameObject* canvas = engine_.scene().Find("Canvas");
  if (canvas && canvas->transform().isRect()) return canvas->transform().size();
  return {1080.f, 1920.f};
}

Vector2 ScriptRunner::CanvasToScreen(Vector2 canvasPoint) const {
  const Vector2 size = CanvasSize();
  // Canvas points run down from the top left, world points up from the canvas centre, taken to lie
  // at the world origin. On a 1080 by 1920 canvas, (100, 200) becomes (-440, 760).
  const engine::Vector3 world{canvasPoint.x - size.x / 2, size.y / 2 - canvasPoint.y, 0};
  if (const engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenPoint(world).xy();
  // Without a main camera the canvas is taken to fill the screen, and each axis is scaled on its
  // own.
  const auto screen = backend_.screenSize();
  return {canvasPoint.x * static_cast<float>(screen.width) / size.x,
          canvasPoint.y * static_cast<float>(screen.height) / size.y};
}

Vector2 ScriptRunner::CanvasPointOf(const engine::GameObject& object) const {
  Vector2 world = object.transform().position().xy();
  if (object.transform().isRect()) {
    Vector2 corners[4];
    object.transform().GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their midpoint is the centre wherever the pivot lies.
    world = (corners[0] + corners[2]) * 0.5f;
  }
  const Vector2 size = CanvasSize();
  // Undoes the shift and flip in CanvasToScreen; the two must change together, or taps on objects
  // would miss them.
  return {world.x + size.x / 2, size.y / 2 - world.y};
}

// Searches anew on each call, so a command can name an object that an earlier one brought into
// being.
engine::GameObject* ScriptRunner::FindObject(const std::string& path) const { return engine_.scene().Find(path); }

}  // namespace app
