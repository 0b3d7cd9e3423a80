#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/board/block_shape.h"
#include "game/board/color_data.h"
#include "game/board/hex_color_name.h"

namespace game {

/// A piece: its shape and look, its draw weight, and the colour drawn for it. Its object's
/// first child holds one image per piece cell.
class Hex : public engine::Component {
 public:
  BlockShape ObjectDetails;
  /// The part scaled to 1 while dragged and back to `OrigionalScale` in the tray.
  engine::Ref<engine::GameObject> MainSet;
  /// How often the template's index goes into the draw pool.
  std::int32_t blockProbability = 1;
  /// `MainSet`'s local scale when the piece was created.
  engine::Vector3 OrigionalScale{1.f, 1.f, 1.f};
  HexColorName thisBlockColorName = HexColorName::RED;
  colorData DarkColorData;
  colorData LightColorData;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// `MainSet` back to `OrigionalScale`.
  void ResetScaling();
  /// Applies the colour entry of the given theme to the cell images and to `ObjectDetails`.
  void ThemeManager_OnThemeChangedEvent(bool isDarkTheme);

 private:
  void DrawColor();
};

}  // namespace game
