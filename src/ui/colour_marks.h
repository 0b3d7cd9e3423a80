#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

/// Colour marks: with the "colorMarks" setting on, every piece colour carries its own glyph
/// on the cells it colours: in the tray, in hand, on the hint and on the board. The marks
/// follow the cells' looks, so they hold through undo, resume and theme changes.
class ColourMarks : public engine::Component {
 public:
  static inline ColourMarks* instance = nullptr;
  static constexpr int kColours = 7;
  /// The settings key: 1 on, 0 off (the default).
  static constexpr const char* kPrefKey = "colorMarks";

  /// The glyph of each piece colour, by colour number.
  std::array<engine::SpritePtr, kColours> marks{};
  /// The cell sprite of each piece colour, by colour number: how a board cell tells its colour.
  std::array<engine::SpritePtr, kColours> cellSprites{};

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  [[nodiscard]] bool on() const { return on_; }
  /// Switches the marks and stores the choice.
  void SetOn(bool on);

 private:
  // Shows the glyph of `colour` (or none, -1) over a cell image, at this opacity.
  void Mark(engine::Image& cell, int colour, float alpha);
  void Sweep(bool show);

  bool on_ = false;
  bool shown_ = false;
};

}  // namespace game
