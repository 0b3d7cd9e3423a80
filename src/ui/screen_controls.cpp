/*
 * Works out which buttons and switches can be pressed now by walking the children of "Canvas" from
 * the last to the first, and stops at the first screen that has controls and does not show
 * through. The controls found are then sorted by position. Nothing is kept between calls: the
 * pointers describe the moment of the call, so PressControl tests its control again before acting.
 */
#include "ui/screen_controls.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "ui/settings_manager.h"
#include "ui/toggle_button.h"

namespace game {
namespace {

// A Button decides alone when the object also has a ToggleButton: one that is not interactable
// makes the object inoperable even if the toggle is enabled.
bool Operable(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  if (const auto* button = object.GetComponent<engine::Button>()) return button->IsInteractable();
  if (const auto* toggle = object.GetComponent<ToggleButton>()) return toggle->isActiveAndEnabled();
  return false;
}

// Depth-first walk that adds to `out` and stops descending at an operable object. A disabled
// button is not operable, so its children are still searched.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  if (Operable(object)) {
    out.push_back(&object);
    return;  // a control's own parts are not controls of their own
  }
  for (int i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), out);
}

engine::Vector2 Centre(const engine::GameObject& object) {
  if (!object.transform().isRect()) return object.transform().position().xy();
  engine::Vector2 corners[4];
  object.transform().GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so their mean is the middle wherever the pivot is:
  // (0, 0) and (100, 40) give (50, 20).
  return (corners[0] + corners[2]) * 0.5f;
}

// The settings page with its menu closed is a lone menu button over the screen below.
bool ShowsThrough(const engine::GameObject& screen) {
  const SettingsManager* settings = screen.GetComponent<SettingsManager>();
  if (!settings || !settings->settingsPage) return false;
  const engine::GameObject* drop = settings->settingsPage->Find("DropDown");
  // A page without a "DropDown" child counts as closed, so the screen below stays within reach.
  return !drop || !drop->activeSelf();
}

}  // namespace

bool ScreenControls::Shows(const engine::GameObject* screen) const {
  return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

engine::GameObject* ScreenControls::Named(const std::string& name) const {
  for (engine::GameObject* control : controls) {
    if (control->name == name) return control;
  }
  return nullptr;
}

ScreenControls FrontScreenControls() {
  ScreenControls front;
  engine::Engine* engine = engine::Engine::current();
  engine::GameObject* canvas = engine ? engine->scene().Find("Canvas") : nullptr;
  if (!canvas) return front;
  for (int i = canvas->childCount() - 1; i >= 0; --i) {
    engine::GameObject* screen = canvas->GetChild(i);
    if (!screen->activeInHierarchy()) continue;
    const std::size_t before = front.controls.size();
    Collect(*screen, front.controls);
    if (front.controls.size() == before) continue;  // pools, toasts: nothing to press
    front.screens.push_back(screen);
    if (!ShowsThrough(*screen)) break;
  }
  std::stable_sort(front.controls.begin(), front.controls.end(), [](engine::GameObject* a, engine::GameObject* b) {
    const engine::Vector2 pa = Centre(*a), pb = Centre(*b);
    // Rows within 40 units count as one row.
    if (std::abs(pa.y - pb.y) > 40.f) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return front;
}

bool PointerInputOpen() {
  const engine::EventSystem* events = engine::EventSystem::current();
  return !events || events->enabled();
}

bool PressControl(engine::GameObject* control) {
  // The control may have been hidden or disabled since it was collected, hence the second Operable
  // test. The pointer must still refer to a living object, which cannot be checked here.
  if (!control || !PointerInputOpen() || !Operable(*control)) return false;
  if (auto* button = control->GetComponent<engine::Button>()) {
    button->Press();
    return true;
  }
  if (auto* toggle = control->GetComponent<ToggleButton>()) {
    toggle->Tap();
    return true;
  }
  return false;
}

}  // namespace game
