#include "game/board/hex.h"

#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/board/game_hex_colors.h"
#include "ui/theme_manager.h"

namespace game {

void Hex::Awake() {
  if (MainSet) OrigionalScale = MainSet->transform().localScale();
}

void Hex::OnEnable() {
  DrawColor();
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { ThemeManager_OnThemeChangedEvent(dark); });
}

void Hex::Start() {
  ThemeManager* theme = ThemeManager::instance();
  ThemeManager_OnThemeChangedEvent(theme ? theme->isDarkTheme : true);
}

void Hex::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void Hex::DrawColor() {
  GameHexColors* colors = GameHexColors::instance;
  if (!colors || colors->DarkThemeHexColorData.empty()) return;
  const auto& dark = colors->DarkThemeHexColorData;
  std::uniform_int_distribution<std::size_t> pick(0, dark.size() - 1);
  thisBlockColorName = dark[pick(engine::Engine::current()->random())].hexColorName;
  for (const colorData& entry : dark) {
    if (entry.hexColorName == thisBlockColorName) {
      DarkColorData = entry;
      // The light entry comes from the dark list too: a piece looks the same in both themes.
      LightColorData = entry;
      break;
    }
  }
}

void Hex::ResetScaling() {
  if (MainSet) MainSet->transform().SetLocalScale(OrigionalScale);
}

void Hex::ThemeManager_OnThemeChangedEvent(bool isDarkTheme) {
  const colorData& entry = isDarkTheme ? DarkColorData : LightColorData;
  if (engine::GameObject* cells = gameObject()->GetChild(0)) {
    std::vector<engine::Image*> images;
    cells->GetComponentsInChildren(images, true);
    for (engine::Image* image : images) {
      image->color = entry.SpriteColor;
      image->sprite = entry.Sprite;
    }
  }
  ObjectDetails.hexColor = entry.color;
  ObjectDetails.hexSpriteColor = entry.SpriteColor;
  ObjectDetails.hexSprite = entry.Sprite;
  ObjectDetails.hexPS = entry.Particle;
}

}  // namespace game
