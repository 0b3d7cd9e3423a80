#pragma once

#include <string>

#include "../framework_fixture.h"
#include "engine/core/backend.h"
#include "engine/core/input.h"

namespace zarnith::testing {

/// The framework fixture with keys and pointer happenings injected before a frame.
class InputTest : public FrameworkTest {
 protected:
  engine::VirtualBackend& backend() { return static_cast<engine::VirtualBackend&>(engine.backend()); }

  void Key(const std::string& key) {
    engine::PlatformEvent down;
    down.kind = engine::PlatformEvent::Kind::KeyDown;
    down.key = key;
    backend().Inject(down);
    engine::PlatformEvent up = down;
    up.kind = engine::PlatformEvent::Kind::KeyUp;
    backend().Inject(up);
  }

  void Pointer(engine::PointerEvent::Phase phase, engine::Vector2 at, int id = -1) {
    engine::PlatformEvent event;
    event.kind = engine::PlatformEvent::Kind::Pointer;
    event.pointer = {phase, at, id};
    backend().Inject(event);
  }

  /// Steps 1/60 s frames until the scaled clock reaches `seconds` (within rounding).
  void RunUntil(double seconds) {
    while (engine::Time::preciseTime + 1e-9 < seconds - 1.0 / 120.0) engine.Step(1.0 / 60.0);
  }
};

}  // namespace zarnith::testing
