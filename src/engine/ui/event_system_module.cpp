#include "engine/ui/event_system_module.h"

#include <vector>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

void EventSystemModule::OnPointer(Engine& engine) {
  const ScreenSize screen = engine.backend().screenSize();
  for (Handle h : engine.scene().liveComponents()) {
    auto* scaler = dynamic_cast<CanvasScaler*>(static_cast<Component*>(Object::Resolve(h)));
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
