/*
 * Starts a shrink whenever the object is enabled and retires the object when the tween completes,
 * so a pooled copy replays it on each reuse.
 */
#include "game/board/destroy_hex.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/board/recover.h"

namespace game {

void DestroyHex::OnEnable() {
  // Keeping z limits the shrink to the plane.
  const float z = transform().localScale().z;
  engine::Tweens::Scale(gameObject(), {0.f, 0.f, z}, 0.5f).OnComplete([this] { DestroyObject(); });
}

void DestroyHex::DestroyObject() {
  if (Recover* pools = Recover::Instance) {
    pools->SetHexsAnimePool(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace game
