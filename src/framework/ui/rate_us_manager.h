#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace zarnith {

/// Asks the player, every few times it is created, whether to rate the application: yes,
/// later or never. The stored count says how often it was created since the last "later"
/// (−1 once yes or never was answered); the prompt fades in when the count plus one reaches
/// `NumberOfLevelPlayedToShowRateUs`.
class RateUsManager : public engine::Component {
 public:
  std::int32_t NumberOfLevelPlayedToShowRateUs = 2;
  /// Store pages of the application; yes opens `ANDROIDURL` when it is set (the desktop
  /// build stands in for the Android one).
  std::string iOSURL;
  std::string ANDROIDURL;
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnLater;
  engine::Ref<engine::Button> btnNever;
  engine::Ref<engine::CanvasGroup> popupCanvasGroup;
  /// The settings key of the count.
  std::string NUM_OF_LEVEL_PLAYED = "___NUM_OF_LEVEL_PLAYED___";

  /// Hides the prompt, wires the answers, then counts this creation, shows the prompt, or
  /// (counting or finished) deactivates its own object.
  void Awake() override;

  /// Records the answer for good (and opens the store page when one is set), then hides.
  void OnClickedYes();
  /// Starts counting again from 0, then hides.
  void OnClickedLater();
  /// Records the answer for good, then hides.
  void OnClickedNever();
  /// Shows the prompt and fades it in over a second.
  void PromptPopup();
  /// Fades the prompt out over a second, then deactivates it.
  void HidePopup();

 private:
  void Answer(std::int32_t stored);
};

}  // namespace zarnith
