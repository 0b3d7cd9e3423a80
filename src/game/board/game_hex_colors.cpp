/*
 * Keeps the first colour table to awake as the shared instance and destroys the object of a later
 * one.
 */
#include "game/board/game_hex_colors.h"

#include "engine/core/engine.h"

namespace game {

void GameHexColors::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void GameHexColors::OnDestroy() {
  // A rejected duplicate must not clear the first table's registration.
  if (instance == this) instance = nullptr;
}

}  // namespace game
