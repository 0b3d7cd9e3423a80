#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/board/game_mode.h"

namespace game {

/// The first screen: one button per mode, the rating prompt and the language picker. The
/// first start of each mode shows that mode's tour instead of the game (the tour's close
/// starts it); every mode start is reported to analytics as "Start" and a running number.
class MainScreen : public engine::Component {
 public:
  static inline MainScreen* instance = nullptr;

  /// The screen's root.
  engine::Ref<engine::GameObject> MainUI;
  /// Mode starts reported in this run, counted on from the stored "Startimes".
  std::int32_t eventTimes = 0;

  void Awake() override;
  void OnDestroy() override;
  /// Pushes the screen onto the window stack, reads "Startimes" and shows the settings
  /// menu's main page.
  void Start() override;

  /// Gated: start the plain mode (its tour the first time).
  void OnPlayHexButtonPressed();
  /// Gated: start the bomb mode (its tour the first time).
  void OnPlayBombPressed();
  /// Gated: start the timer mode (its tour the first time).
  void OnPlayTimerButtonPressed();
  /// Gated: start today's daily game, a plain game (the plain tour the first time).
  void OnPlayDailyPressed();
  /// Opens the rating dialog, then clicks. Not gated.
  void BtnRate();
  /// Opens the language picker, then clicks. Not gated.
  void BtnTrans();
  /// Raises the screen to the top of "Canvas", shows it and the settings menu's main page.
  void UIShow();
  void UIHide();
  /// Reports a mode start: "Start" + `eventTimes`, then counts on.
  void NewEvent();

  /// The store key that remembers whether the mode's tour was shown.
  [[nodiscard]] static std::string TourKey(GameMode mode);

 private:
  void StartMode(GameMode mode, bool daily = false);
};

}  // namespace game
