#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/replay.h"

namespace game {

/// The moves of a game left for the next launch, kept beside its stored document so the
/// resumed game can still be recorded whole: its replay so far (the result holds the score,
/// lines and moves reached), where the seeded source stood when it was stored, the timer
/// clock, and whether it is the date's scored daily attempt.
struct RunningReplay {
  rules::Replay replay;
  /// Draws the seeded source had made when the game was stored (at least `replay.draws`).
  std::uint64_t sourceDraws = 0;
  /// Milliseconds of game clock played, which the steps' times count on from.
  std::int32_t clockMs = 0;
  bool scoredDaily = false;
  bool operator==(const RunningReplay&) const = default;
};

/// The stored text: four lines of its own ("running 1", "source N", "clock N", "scored 0|1"),
/// then the replay's text.
[[nodiscard]] std::string WriteRunningReplay(const RunningReplay& running);
/// Reads it strictly; empty, with `error` saying why, for anything `WriteRunningReplay` does
/// not write (a damaged store).
[[nodiscard]] std::optional<RunningReplay> ReadRunningReplay(std::string_view text, std::string& error);

}  // namespace game
