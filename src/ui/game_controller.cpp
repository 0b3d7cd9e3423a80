#include "ui/game_controller.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

void GameController::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void GameController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameController::PushWindow(engine::GameObject* window) {
  if (!window) return;
  const bool known = std::any_of(WindowStack.begin(), WindowStack.end(),
                                 [&](const engine::Ref<engine::GameObject>& w) { return w.get() == window; });
  if (!known) WindowStack.emplace_back(window);
}

engine::GameObject* GameController::TopWindow() const {
  return WindowStack.empty() ? nullptr : WindowStack.back().get();
}

}  // namespace game
