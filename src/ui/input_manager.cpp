/*
 * Blocks input with two switches kept in step: a static flag that canInput tests, and the event
 * system that feeds the interface. A coroutine turns both back on after the delay. Touch and
 * back-key events are raised apart from this and ignore a block.
 */
#include "ui/input_manager.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "ui/keyboard_play.h"

namespace game {

void InputManager::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
  // The flag is static; a new scene (or a test's new engine) begins with input allowed.
  isTouchAvailable = true;
  if (!eventSystem) eventSystem = engine::EventSystem::current();
}

void InputManager::OnDestroy() {
  // A duplicate being removed must not open a block that the registered gate is holding.
  if (instance != this) return;
  instance = nullptr;
  isTouchAvailable = true;
}

void InputManager::FixedUpdate() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    switch (touch.phase) {
      case engine::Touch::Phase::Ended:
      case engine::Touch::Phase::Canceled: OnTouchUpEvent.Invoke(touch.position); break;
      case engine::Touch::Phase::Began: OnTouchDownEvent.Invoke(touch.position); break;
      default: break;
    }
  }
  if (BackKeyDown() && OnBackButtonPressedEvent.listenerCount() > 0) {
    OnBackButtonPressedEvent.Invoke();
  }
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
  // A refused press returns before a new block starts, so with a 0.5 s delay, taps at 0 and 0.2 s
  // still free input at 0.5 s.
  if (!isTouchAvailable) return false;
  if (disableOnAvailable) DisableTouchForDelay(delay);
  return true;
}

void InputManager::DisableTouchForDelay(float delay) {
  isTouchAvailable = false;
  SetEventSystemEnabled(false);
  // Without this the older timer would end the newer block early: 0.5 s blocks begun at 0 and 0.3
  // s would open at 0.5 instead of 0.8.
  StopCoroutine("EnbaleTouchAfterDelay");
  StartCoroutine("EnbaleTouchAfterDelay", EnbaleTouchAfterDelay(delay));
}

void InputManager::EnableTouch() {
  isTouchAvailable = true;
  SetEventSystemEnabled(true);
}

engine::Routine InputManager::EnbaleTouchAfterDelay(float delay) {
  co_await engine::WaitForSeconds(delay);
  EnableTouch();
}

void InputManager::SetEventSystemEnabled(bool value) {
  if (engine::EventSystem* system = eventSystem.get()) system->SetEnabled(value);
}

bool PassesInputGate(float delay) {
  InputManager* gate = InputManager::instance;
  return gate == nullptr || gate->canInput(delay, true);
}

}  // namespace game
