#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/event.h"
#include "rules/replay.h"
#include "rules/session.h"

namespace game {

/// Records every game the screen opens as a replay: where the rules' seeded source stood as
/// it opened (seed and draws), then each step the player takes. When the game ends, the rules
/// play the replay on their own; it is kept in the records only when that reaches the
/// screen's score, lines and moves, so no record shows a replay that plays out otherwise.
/// A game left for the next launch keeps its moves beside its stored document
/// (`kRunningKey`); resumed, it goes on from them with the seeded source put back where it
/// stood, so it is recorded once, whole. A resumed game stored without them (by an earlier
/// version, or damaged) still counts in the statistics, but is not kept as a replay.
class GameRecorder : public engine::Component {
 public:
  static inline GameRecorder* instance = nullptr;
  /// The store key of the running game's moves (a `RunningReplay`).
  static constexpr const char* kRunningKey = "TessaroGameReplay";

  /// The rules as the scene's templates, colours and refill make them.
  [[nodiscard]] static rules::Session::Setup SceneSetup();

  void Awake() override;
  void OnDestroy() override;
  /// Listens to the game-play controller (a scene built in part may have none).
  void Start() override;

  /// The replay of the game on the screen once it ended and was kept; empty while it runs,
  /// and for a game that was not kept.
  [[nodiscard]] const std::optional<rules::Replay>& lastKept() const { return lastKept_; }

  /// The focus save stored the running game: its moves go beside it (or, for a game not
  /// being recorded, none do).
  void StoreRunning() const;
  /// The stored game was forgotten: so are its moves.
  static void ForgetRunning();

 private:
  void Record(rules::ReplayStep step);
  void OnGameOpened();
  // Takes the stored moves of the game being resumed; false when there are none to trust.
  bool ResumeRunning();
  // The first step after a resume: the source moves on to where the game was stored.
  void CatchUpDraws();
  [[nodiscard]] std::int32_t MovesSoFar() const;
  // The game ends while its last move still counts itself; it is kept a frame later.
  engine::Routine KeepWhenSettled();
  void Keep();

  bool recording_ = false;
  // The game that ended showed a hint.
  bool coached_ = false;
  rules::Replay game_;
  std::int32_t lines_ = 0;
  // Moves made before the launch that resumed the game (the screen counts from 0 again).
  std::int32_t movesBefore_ = 0;
  // Where the source stood when the resumed game was stored, until the first step.
  std::optional<std::uint64_t> resumeDraws_;
  float openedAt_ = 0.f;
  std::optional<rules::Replay> lastKept_;
  engine::ListenerId opened_ = 0, step_ = 0, linesFound_ = 0, ended_ = 0, reward_ = 0;
};

}  // namespace game
