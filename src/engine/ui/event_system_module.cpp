#include "engine/ui/event_system_module.h"

#include <vector>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

void EventSystemModule::OnPointer(Engine& engine) {
  const ScreenSize screen = engine.backend().screenSize();
  // A scaler sizes a root canvas; looking at the roots only spares a walk over every
  // component of the scene each frame.
  for (const auto& root : engine.scene().roots()) {
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (scaler && scaler->isActiveAndEnabled()) {
      scaler->Apply(static_cast<float>(screen.width), static_cast<float>(screen.height));
    }
  }
  EventSystem* system = EventSystem::current();
  if (!system || !system->isActiveAndEnabled()) return;
  // A copy: handlers run game code, which must not be able to disturb the list being read.
  const std::vector<PointerEvent> events = Input::pointerEvents();
  system->Process(events);
}

}  // namespace engine
