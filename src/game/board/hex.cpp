/*
 * Gives a piece its colour and turns its cells into the shape the rules work with. Colouring takes
 * two steps: DrawColor picks an entry of the dark colour table, then the theme handler puts that
 * entry on the cell images and into `ObjectDetails`. A pick alone changes nothing on screen, so
 * code that needs the colour at once calls ApplyCurrentTheme after it.
 */
#include "game/board/hex.h"

#include <algorithm>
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

// Runs at each enabling, so a pooled piece draws again when it comes back. OnDisable drops the
// subscription, and a hidden piece therefore misses theme changes.
void Hex::OnEnable() {
  DrawColor();
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { ThemeManager_OnThemeChangedEvent(dark); });
}

void Hex::Start() {
  started_ = true;
  ApplyCurrentTheme();
}

void Hex::ApplyCurrentTheme() {
  ThemeManager* theme = ThemeManager::instance();
  // Without a theme manager the piece takes the dark look.
  ThemeManager_OnThemeChangedEvent(theme ? theme->isDarkTheme : true);
}

void Hex::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void Hex::DrawColor() {
  GameHexColors* colors = GameHexColors::instance;
  if (!colors || colors->DarkThemeHexColorData.empty()) return;
  const auto& dark = colors->DarkThemeHexColorData;
  std::int32_t pick = dealtColour;
  // A dealt colour serves once; left in place, it would be used again the next time the piece is
  // enabled.
  dealtColour = -1;
  // With 7 entries, 0 to 6 are taken as dealt, while -1 or 7 leads to a random pick from 0 to 6.
  if (pick < 0 || pick >= static_cast<std::int32_t>(dark.size())) {
    // Not dealt by the tray (a copy just made, before the tray colours it): a look only.
    pick = static_cast<std::int32_t>(
        std::uniform_int_distribution<std::size_t>(0, dark.size() - 1)(engine::Engine::current()->random()));
  }
  thisBlockColorName = dark[static_cast<std::size_t>(pick)].hexColorName;
  // The entry is found by name, so if two entries shared a name the first would supply the
  // colours.
  for (const colorData& entry : dark) {
    if (entry.hexColorName == thisBlockColorName) {
      DarkColorData = entry;
      // The light entry comes from the dark list too: a piece looks the same in both themes.
      LightColorData = entry;
      break;
    }
  }
}

void Hex::TakeDealtColour() {
  if (dealtColour < 0) return;
  DrawColor();
  ApplyCurrentTheme();
}

// Goes through `dealtColour`, so an index outside the table ends in a random pick here too.
void Hex::ShowColour(std::int32_t colour) {
  dealtColour = colour;
  DrawColor();
  ApplyCurrentTheme();
}

namespace {
std::int32_t IndexOfColour(HexColorName name) {
  const GameHexColors* colors = GameHexColors::instance;
  if (!colors) return -1;
  for (std::size_t i = 0; i < colors->DarkThemeHexColorData.size(); ++i) {
    if (colors->DarkThemeHexColorData[i].hexColorName == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}
}  // namespace

std::int32_t Hex::ColourIndex() const {
  // Say a piece showing colour 2 is pooled and enabled again with 5: the answer stays 2 until the
  // theme is applied. Before Start it is the drawn colour.
  return started_ && shownColour_ >= 0 ? shownColour_ : IndexOfColour(thisBlockColorName);
}

const rules::PieceShape& Hex::RulesShape() {
  const auto& cells = ObjectDetails.objectBlocksids;
  // Order counts: the same cells listed differently cause a rebuild. Sizes are compared first,
  // which keeps `std::equal` from reading past `shapeCells_`.
  const bool same = cells.size() == shapeCells_.size() &&
                    std::equal(cells.begin(), cells.end(), shapeCells_.begin(), [](const auto& a, const auto& b) {
                      return a.rowID == b.rowID && a.columnId == b.columnId;
                    });
  if (!same || (shape_.empty() && !cells.empty())) {
    std::vector<rules::Offset> offsets;
    for (const HexShapeDetails& o : cells) offsets.push_back({o.rowID, o.columnId});
    shape_ = rules::PieceShape(std::move(offsets));
    shapeCells_ = cells;
  }
  // The reference points into the piece, so it must not outlive it, and a later rebuild changes
  // what it shows.
  return shape_;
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
  // Updated even when the piece has no child holding images.
  ObjectDetails.hexColor = entry.color;
  ObjectDetails.hexSpriteColor = entry.SpriteColor;
  ObjectDetails.hexSprite = entry.Sprite;
  ObjectDetails.hexPS = entry.Particle;
  shownColour_ = IndexOfColour(entry.hexColorName);
}

}  // namespace game
