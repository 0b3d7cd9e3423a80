#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"

namespace game {

/// Feedback on the board that changes nothing of the game: a "+N" popup rising from cleared
/// lines (with "Double!", "Triple!" or "Amazing!" for two, three, four or more at once), and
/// a short "New best!" with a flourish when the game first beats the best score it began with.
class PlayFeedback : public engine::Component {
 public:
  /// How long a popup rises and fades, and how far it goes.
  static constexpr float kPopupSeconds = 1.1f;
  static constexpr float kPopupRise = 170.f;

  /// Popups, reused in turn: each an object with a "Points" and a "Word" text child.
  std::vector<engine::Ref<engine::GameObject>> popups;
  /// "New best!": an object whose texts (the label and its shadow) all show the words; it
  /// is shown while it plays.
  engine::Ref<engine::GameObject> newBest;
  engine::AudioClipPtr newBestClip;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  /// Shows the popup of `lines` lines cleared around this world point.
  void ShowLines(std::int32_t lines, engine::Vector2 world);
  /// Times "New best!" was shown since the scene started.
  [[nodiscard]] int newBestShown() const { return newBestShown_; }

 private:
  void CelebrateNewBest();

  engine::ListenerId linesListener_ = 0;
  std::size_t nextPopup_ = 0;
  bool wasInPlay_ = false;
  bool celebrated_ = false;
  std::int32_t bestAtStart_ = 0;
  std::int32_t lastScore_ = 0;
  int newBestShown_ = 0;
};

/// The word for this many lines at once: none for one.
[[nodiscard]] const char* ComboWordKey(std::int32_t lines);

}  // namespace game
