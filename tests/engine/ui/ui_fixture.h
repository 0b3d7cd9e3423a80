#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_module.h"
#include "engine/ui/image.h"

namespace engine::testing {

/// A headless engine with a camera, a 1080 × 1920 canvas (one screen pixel per canvas unit,
/// world origin at the screen centre), an event system and its module, and helpers to add
/// images and drive the pointer.
class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(ScreenSize screen = {1080, 1920})
      : backend_(new VirtualBackend(screen)), engine(std::unique_ptr<Backend>(backend_)) {
    engine.AddModule(std::make_unique<EventSystemModule>());
    camera = engine.scene().CreateRoot("Main Camera")->AddComponent<Camera>();
    canvas = engine.scene().CreateRoot("Canvas", true);
    canvas->AddComponent<Canvas>();
    scaler = canvas->AddComponent<CanvasScaler>();
    events = engine.scene().CreateRoot("EventSystem")->AddComponent<EventSystem>();
  }

  /// An image centred at `center` (world units) of the given size.
  Image* AddImage(GameObject* parent, std::string name, Vector2 center, Vector2 size) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, size);
    o->transform().SetPosition(Vector3(center));
    return o->AddComponent<Image>();
  }

  /// The screen pixel over a world point.
  [[nodiscard]] Vector2 Screen(Vector2 world) const { return camera->WorldToScreenPoint(Vector3(world)).xy(); }

  void Inject(PointerEvent::Phase phase, Vector2 world, int pointerId = -1) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Pointer;
    e.pointer = {phase, Screen(world), pointerId};
    backend_->Inject(e);
  }
  void Down(Vector2 world, int id = -1) { Inject(PointerEvent::Phase::Down, world, id); }
  void Move(Vector2 world, int id = -1) { Inject(PointerEvent::Phase::Move, world, id); }
  void Up(Vector2 world, int id = -1) { Inject(PointerEvent::Phase::Up, world, id); }
  /// Down and up at one point, delivered in one frame.
  void Tap(Vector2 world, int id = -1) {
    Down(world, id);
    Up(world, id);
    engine.Step();
  }

  VirtualBackend* backend_;
  Engine engine;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace engine::testing
