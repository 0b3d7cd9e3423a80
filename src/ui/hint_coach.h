#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "rules/move_finder.h"

namespace game {

/// The coach: on request (the hint button, h, the controller's right stick) it asks the move finder
/// for a good move on another thread and shows it as a pulsing ghost of the piece on its
/// cells for a few seconds. It never moves anything. An answer for a position that has
/// changed meanwhile is dropped. A game that showed a hint counts as coached (see
/// `GameStatistics`); the first hint ever tells the player so.
class HintCoach : public engine::Component {
 public:
  static inline HintCoach* instance = nullptr;
  static constexpr float kGhostSeconds = 4.f;
  /// One pulse of the ghost, dim to bright and back.
  static constexpr float kPulseSeconds = 0.8f;
  static constexpr float kNoticeSeconds = 6.f;
  /// The settings key that remembers the player was told what a hint does (1).
  static constexpr const char* kToldKey = "coachTold";

  /// The hint button; a key press presses it.
  engine::Ref<engine::GameObject> button;
  /// One image per cell of the largest piece, each with an optional "Mark" child for colour
  /// marks; they show over the board and take no pointer.
  std::vector<engine::Ref<engine::Image>> ghostCells;
  /// The note shown the first time, and its text.
  engine::Ref<engine::GameObject> notice;
  /// What a request may look at (tests give a node budget, for one answer everywhere).
  rules::SearchBudget budget = rules::kHintBudget;
  /// A headless run (virtual clock) waits for the answer at once, on its node budget alone;
  /// a test turns this off to see an answer come late.
  bool waitWhenHeadless = true;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Asks for a hint on the game in play; does nothing while one is being worked out, while a
  /// piece is held, or when no game is in play.
  void RequestHint();
  /// Waits for the answer being worked out, if any, and takes it as the next frame would.
  void Settle();

  [[nodiscard]] bool thinking() const { return pending_.valid(); }
  [[nodiscard]] bool ghostShown() const;
  /// The move shown: slot and anchor cell number, while the ghost is up.
  [[nodiscard]] std::optional<rules::PlannedMove> shownMove() const;
  [[nodiscard]] int hintsShown() const { return hintsShown_; }

 private:
  // What a hint was asked on, to tell whether its answer still holds.
  struct Asked {
    rules::Position position;
    std::array<std::optional<rules::PieceShape>, 3> tray;
    bool operator==(const Asked&) const;
  };
  [[nodiscard]] static std::optional<Asked> Now();
  [[nodiscard]] const rules::MoveFinder& FinderForMode();
  void TakeAnswer();
  void ShowGhost(const rules::PlannedMove& move);
  void HideGhost();
  void Pulse();
  void TellOnce();

  std::unique_ptr<rules::MoveFinder> finders_[3];
  std::future<rules::FinderResult> pending_;
  std::optional<Asked> asked_;
  std::optional<Asked> shownOn_;
  std::optional<rules::PlannedMove> shown_;
  float shownFor_ = 0.f;
  float noticeFor_ = 0.f;
  int hintsShown_ = 0;
};

}  // namespace game
