/*
 * Collects the platform's pointer and key events into static state that the rest of the program
 * reads during the frame. BeginFrame must run first, to drop what lasted one frame, and then
 * AddPointer and AddKey apply the events in order. Held keys, the mouse position and unfinished
 * touches carry over.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {
namespace {
bool Has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

bool Input::GetKeyDown(const std::string& key) { return Has(keysDown_, key); }
bool Input::GetKeyUp(const std::string& key) { return Has(keysUp_, key); }
bool Input::GetKey(const std::string& key) { return Has(keysHeld_, key); }

void Input::BeginFrame() {
  pointerEvents_.clear();
  keysDown_.clear();
  keysUp_.clear();
  mouseDown_ = mouseUp_ = false;
  // Touches that ended last frame are gone; the rest rest until they move.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
  for (auto& t : touches_) t.phase = Touch::Phase::Stationary;
}

void Input::AddPointer(const PointerEvent& event) {
  pointerEvents_.push_back(event);
  // The mouse updates its own state first, then goes on as finger 0 if it is simulated as a touch.
  if (event.pointerId < 0) {
    mousePosition_ = event.screenPosition;
    if (event.phase == PointerEvent::Phase::Down) mouseHeld_ = mouseDown_ = true;
    if (event.phase == PointerEvent::Phase::Up || event.phase == PointerEvent::Phase::Cancel) {
      mouseHeld_ = false;
      mouseUp_ = true;
    }
    if (!simulateTouchWithMouse) return;
  }
  const int finger = event.pointerId < 0 ? 0 : event.pointerId;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      if (it == touches_.end()) {
        touches_.push_back({finger, event.screenPosition, Touch::Phase::Began});
      } else {
        *it = {finger, event.screenPosition, Touch::Phase::Began};
      }
      break;
    case PointerEvent::Phase::Move:
      // Without a Down there is no touch to move, so a hovering mouse creates none.
      if (it != touches_.end()) {
        it->position = event.screenPosition;
        // Began outlasts moves in the same frame, so readers still see the start.
        if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
      }
      break;
    case PointerEvent::Phase::Up:
    case PointerEvent::Phase::Cancel:
      if (it != touches_.end()) {
        it->position = event.screenPosition;
        // A tap that goes down and up within one frame shows here only as Ended; pointerEvents_
        // keeps both steps.
        it->phase = event.phase == PointerEvent::Phase::Up ? Touch::Phase::Ended : Touch::Phase::Canceled;
      }
      break;
  }
}

void Input::AddKey(const std::string& key, bool down) {
  if (down) {
    // Key repeats while held are ignored, so GetKeyDown is true only in the frame of the first
    // press.
    if (!Has(keysHeld_, key)) {
      keysDown_.push_back(key);
      keysHeld_.push_back(key);
    }
  } else {
    keysUp_.push_back(key);
    std::erase(keysHeld_, key);
  }
}

// Clears held keys and touches too, which BeginFrame keeps, but leaves simulateTouchWithMouse as
// set.
void Input::Reset() {
  pointerEvents_.clear();
  keysDown_.clear();
  keysUp_.clear();
  keysHeld_.clear();
  touches_.clear();
  mousePosition_ = {};
  mouseHeld_ = mouseDown_ = mouseUp_ = false;
}

}  // namespace engine
