#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/board/block_shape.h"
#include "game/board/color_data.h"
#include "game/board/hex_color_name.h"
#include "rules/piece_shape.h"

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

  /// The colour the tray dealt for this piece (an index into the dark colour table), taken
  /// when the piece is next shown; −1 lets the piece draw one itself.
  std::int32_t dealtColour = -1;
  /// Shows the dealt colour now, for a piece that was already shown when it was dealt.
  void TakeDealtColour();
  /// Takes this colour (an index into the dark colour table) and shows it now: a piece put
  /// back as a record stored it looks as it did then.
  void ShowColour(std::int32_t colour);
  /// The index in the dark colour table of the colour the piece shows (a pooled piece shown
  /// again keeps its old look until the theme is next applied; one not started yet takes
  /// its drawn colour when it starts), or −1.
  [[nodiscard]] std::int32_t ColourIndex() const;
  /// The piece's cells as the rules see them, rebuilt only when `objectBlocksids` changes.
  [[nodiscard]] const rules::PieceShape& RulesShape();

  /// `MainSet` back to `OrigionalScale`.
  void ResetScaling();
  /// Applies the colour entry of the given theme to the cell images and to `ObjectDetails`.
  void ThemeManager_OnThemeChangedEvent(bool isDarkTheme);

 private:
  void DrawColor();
  void ApplyCurrentTheme();
  std::int32_t shownColour_ = -1;
  bool started_ = false;
  rules::PieceShape shape_;
  std::vector<HexShapeDetails> shapeCells_;
};

}  // namespace game
