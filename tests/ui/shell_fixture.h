#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_module.h"
#include "engine/ui/image.h"
#include "ui/input_manager.h"

namespace game::testing {

/// A bare interface on a virtual 1080 × 1920 screen: the event system, the input gate and a
/// "Canvas" with the reference size, so a screen pixel is a canvas unit.
class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    engine::PlayerPrefs::UseMemory();
    auto owned = std::make_unique<engine::VirtualBackend>(engine::ScreenSize{1080, 1920});
    backend = owned.get();
    engine = std::make_unique<engine::Engine>(std::move(owned));
    engine->AddModule(std::make_unique<engine::EventSystemModule>());
    engine->AddModule(std::make_unique<engine::TweenModule>());
    eventSystem = engine->scene().CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
    gate = engine->scene().CreateRoot("InputManager")->AddComponent<InputManager>();
    auto canvasObject = std::make_unique<engine::GameObject>("Canvas", true);
    canvasObject->AddComponent<engine::Canvas>();
    scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    canvas = engine->scene().AddRoot(std::move(canvasObject));
  }

  /// A button over a rectangle of the canvas (centre and size in canvas units, y up).
  engine::Button* MakeButton(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                             std::function<void()> onClick) {
    engine::GameObject* object = canvas->CreateChild(name);
    object->transform().Place({0.5f, 0.5f}, centre, size);
    object->AddComponent<engine::Image>()->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
  }

  /// A tap (press and release in one frame) at a canvas point, then one frame.
  void Tap(engine::Vector2 canvasPoint) {
    const engine::Vector2 screen{canvasPoint.x + 540.f, 960.f - canvasPoint.y};
    for (auto phase : {engine::PointerEvent::Phase::Down, engine::PointerEvent::Phase::Up}) {
      engine::PlatformEvent event;
      event.kind = engine::PlatformEvent::Kind::Pointer;
      event.pointer = {phase, screen, -1};
      backend->Inject(event);
    }
    engine->Step();
  }

  /// The back key goes down and up, then one frame.
  void PressKey(const std::string& key) {
    engine::PlatformEvent down;
    down.kind = engine::PlatformEvent::Kind::KeyDown;
    down.key = key;
    backend->Inject(down);
    engine->Step();
    engine::PlatformEvent up;
    up.kind = engine::PlatformEvent::Kind::KeyUp;
    up.key = key;
    backend->Inject(up);
  }

  engine::VirtualBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;
  engine::EventSystem* eventSystem = nullptr;
  InputManager* gate = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  engine::GameObject* canvas = nullptr;
};

}  // namespace game::testing
