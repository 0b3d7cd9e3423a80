#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event.h"
#include "game/board/game_mode.h"
#include "rules/replay.h"

namespace game {

/// The record of every finished game of one kind (the three modes and the daily game, which
/// keeps a record of its own), kept in the settings store as "stats_<kind>_<name>" integers.
struct ModeStatistics {
  std::int32_t played = 0;
  std::int32_t bestScore = 0;
  /// The sum of all final scores; the average is this over `played`.
  std::int32_t totalScore = 0;
  std::int32_t totalLines = 0;
  std::int32_t mostLinesInOneMove = 0;
  std::int32_t longestGameInMoves = 0;
  /// Seconds of play, counted while the game screen is up and running.
  std::int32_t totalSeconds = 0;
  /// Finished games in which a hint was shown: counted here alone, never in the rest.
  std::int32_t coached = 0;

  [[nodiscard]] std::int32_t averageScore() const { return played > 0 ? totalScore / played : 0; }

  [[nodiscard]] static ModeStatistics Read(rules::ReplayKind kind);
  void Write(rules::ReplayKind kind) const;
  /// Forgets the record of the kind. The best score of the main and the game screens (the
  /// game's own "bestscore_" and "daily_best" keys) stays: from then on the record counts
  /// since the reset.
  static void Reset(rules::ReplayKind kind);
  /// Whether the kind's record was ever reset, so its figures count since then.
  [[nodiscard]] static bool CountsSinceReset(rules::ReplayKind kind);
  /// "stats_<kind>_<name>".
  [[nodiscard]] static std::string Key(rules::ReplayKind kind, const std::string& name);

  /// The plain games of a mode.
  [[nodiscard]] static ModeStatistics Read(GameMode mode) { return Read(KindOf(mode)); }
  void Write(GameMode mode) const { Write(KindOf(mode)); }
  [[nodiscard]] static rules::ReplayKind KindOf(GameMode mode);
};

/// Follows the game being played (moves, lines, time) and adds it to its kind's record when
/// it ends: a daily game to the daily's, the plain modes to theirs. A daily game played again
/// for fun counts nowhere. A game left for the next launch keeps its counts in the store
/// (with the focus save), so a resumed game counts once, whole.
class GameStatistics : public engine::Component {
 public:
  static inline GameStatistics* instance = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  /// The game in play showed a hint: it will count as coached, and it keeps no best score.
  void MarkCoached();
  /// Whether the game in play showed a hint (a resumed game keeps the mark).
  [[nodiscard]] bool coached() const { return running_ && run_.coached; }

 private:
  struct Run {
    std::int32_t moves = 0;
    std::int32_t lines = 0;
    std::int32_t mostLines = 0;
    float seconds = 0.f;
    bool coached = false;
  };
  // What the game on the screen is: its kind, and whether it counts.
  void Classify();
  void Begin(rules::ReplayKind kind);
  void Record();
  void KeepRun() const;
  void ForgetRun() const;

  engine::ListenerId linesListener_ = 0;
  engine::ListenerId endListener_ = 0;
  engine::ListenerId openListener_ = 0;
  bool running_ = false;
  bool ended_ = false;
  rules::ReplayKind kind_ = rules::ReplayKind::Hex;
  // A daily game played for fun is followed (a restart still begins anew) but never counted.
  bool counts_ = true;
  Run run_;
  std::int32_t lastTotalMoves_ = 0;
  // Time away from the window is not play.
  bool focused_ = true;
};

}  // namespace game
