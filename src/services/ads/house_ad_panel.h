#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

/// The full-screen panel on which the desktop's local ad network plays its rewarded "video":
/// a house advertisement for the game's other modes with a countdown and a close button.
/// Staying until the countdown ends counts as watched to the end; closing earlier does not.
/// The panel's own object stays active (so it is found when the network needs it); only
/// `content` is shown and hidden.
class HouseAdPanel : public engine::Component {
 public:
  static inline HouseAdPanel* instance = nullptr;

  /// Everything visible; hidden while no advertisement is up.
  engine::Ref<engine::GameObject> content;
  /// The seconds still to watch, inside `countdownBadge`, which hides once watched.
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::GameObject> countdownBadge;
  /// Filled from empty to full over the countdown.
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Button> closeButton;
  /// The close button's label: "BtnSkip" while counting down, "BtnClose" once watched.
  engine::Ref<engine::Text> closeLabel;
  /// One card per mode, indexed by the mode's number; the two modes not being played are
  /// shown, at `cardSlots` in mode order.
  std::array<engine::Ref<engine::GameObject>, 3> modeCards;
  std::array<engine::Vector2, 2> cardSlots{};
  /// Texts set from their localization keys each time the panel opens.
  std::vector<std::pair<engine::Ref<engine::Text>, std::string>> localizedTexts;
  /// How long the advertisement runs, in real seconds.
  int watchSeconds = 5;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Opens the panel on top of every screen and starts the countdown. `onWatched` runs when
  /// the countdown ends, `onClosed` when the panel closes (after `onWatched`, if that ran).
  /// Refused (false, logged) while it is already showing.
  bool Show(std::function<void()> onWatched, std::function<void()> onClosed);
  /// The close button: hides the panel, early or not.
  void Close();

  [[nodiscard]] bool isShowing() const { return showing_; }
  [[nodiscard]] bool watched() const { return watched_; }
  /// Whole seconds still to watch, as the countdown shows them.
  [[nodiscard]] int secondsLeft() const;

 private:
  void ShowModeCards();
  void Finish();

  std::function<void()> onWatched_;
  std::function<void()> onClosed_;
  double shownAt_ = 0;
  bool showing_ = false;
  bool watched_ = false;
  bool closeWired_ = false;
};

}  // namespace game
