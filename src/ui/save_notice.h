#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// Tells the player, once a launch and in their language, that their progress cannot be
/// saved (the settings store cannot be opened or written): a banner above every screen for
/// a few seconds. The game plays on from memory and tries the store again at each save.
class SaveNotice : public engine::Component {
 public:
  static constexpr float kShowSeconds = 6.f;

  /// The banner, hidden until the store fails; its label follows the language itself.
  engine::Ref<engine::GameObject> banner;

  SaveNotice();
  /// Listens to the store; a store that failed before the scene existed is told at once.
  void Start() override;
  void OnDestroy() override;

  /// Times the banner was shown since the scene started (at most once).
  [[nodiscard]] int timesShown() const { return timesShown_; }

 private:
  void ShowNotice();
  void HideNotice();

  int timesShown_ = 0;
};

}  // namespace game
