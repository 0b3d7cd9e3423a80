#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/board/color_data.h"

namespace game {

/// The colour table of the pieces. Pieces draw their colour from the dark list; the
/// clearing effect looks in the list of the current theme.
class GameHexColors : public engine::Component {
 public:
  static inline GameHexColors* instance = nullptr;

  std::vector<colorData> DarkThemeHexColorData;
  std::vector<colorData> LightThemeHexColorData;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
