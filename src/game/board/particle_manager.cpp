/*
 * Turns a cleared object's image into a running particle effect. The image's sprite name selects a
 * template from the current theme's table, and the template's name then selects a pooled effect or
 * a new copy through Recover::Take. The effect is placed, shown and played within one call;
 * putting it away again is left to ParticleAutoDestruction.
 */
#include "game/board/particle_manager.h"

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/board/game_hex_colors.h"
#include "game/board/recover.h"
#include "game/state/trush_manager.h"
#include "ui/theme_manager.h"

namespace game {

void ParticleManager::Awake() { Instance = this; }

void ParticleManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ParticleManager::NewAnime(engine::GameObject* obj) {
  GameHexColors* colors = GameHexColors::instance;
  const auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
  if (!colors || !image || !image->sprite) return;
  const ThemeManager* theme = ThemeManager::instance();
  // Without a theme manager the dark table is used.
  const bool dark = theme == nullptr || theme->isDarkTheme;
  const auto& list = dark ? colors->DarkThemeHexColorData : colors->LightThemeHexColorData;
  engine::GameObject* original = nullptr;
  for (const colorData& entry : list) {
    // Sprites are matched by name, not by identity, and the walk does not stop at a match: the
    // last matching entry decides.
    if (entry.Sprite && entry.Sprite->name == image->sprite->name) original = entry.Particle.get();
  }
  if (!original) return;

  Recover* pools = Recover::Instance;
  engine::GameObject* effect =
      Recover::Take(pools ? pools->ParticlePool.get() : nullptr, original->name, original, particlePlayZone.get());
  if (!effect) return;
  effect->name = original->name;
  if (effect->parent() != particlePlayZone.get() && particlePlayZone) effect->SetParent(particlePlayZone.get(), true);
  engine::Vector3 where = obj->transform().position();
  TrushManager* trash = TrushManager::instance;
  if (isTrash == 1 && trash && trash->trash) where = trash->trash->transform().position();
  effect->transform().SetPosition(where);
  // A pooled effect arrives hidden, so it is moved first and shown afterwards. Play has to follow
  // in the same call: systems still stopped at the next update would send the effect straight back
  // to the pool.
  effect->SetActive(true);
  std::vector<engine::ParticleSystem*> systems;
  effect->GetComponentsInChildren(systems, true);
  for (engine::ParticleSystem* system : systems) system->Play();
  NewPS = effect;
  // The trash position holds for one started effect; the next one plays at its own object again.
  isTrash = 0;
}

}  // namespace game
