#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/calendar_date.h"
#include "rules/tray_rules.h"

namespace rules {

/// The version of the rules a replay is played by. A change to what a mode, a seed and a
/// run of moves give (draws, scoring, refills, bombs) raises it, and replays of another
/// version are refused rather than played into a different game.
inline constexpr std::int32_t kRulesVersion = 1;
/// The version of the replay file's layout.
inline constexpr std::int32_t kReplayFileVersion = 1;

/// What a replay's game is: the three modes, and the daily game (plain rules, its seed made
/// from its date).
enum class ReplayKind : std::uint8_t { Hex, Bomb, Timer, Daily };

/// One thing the player did. Times are milliseconds of timer-game clock since the game
/// began, and only timer games carry them (−1 elsewhere).
struct ReplayStep {
  enum class Kind : std::uint8_t { Place, Trash, Undo, EmptyTrash };
  Kind kind = Kind::Place;
  /// The tray slot (0..2) of a placement or a trash.
  int slot = -1;
  /// The cell (0..60) the placed piece is anchored on.
  int cell = -1;
  std::int32_t timeMs = -1;
  bool operator==(const ReplayStep&) const = default;
};

/// How the game ended, as recorded; playing the steps must give the same.
struct ReplayResult {
  std::int32_t score = 0;
  std::int32_t lines = 0;
  std::int32_t moves = 0;
  bool operator==(const ReplayResult&) const = default;
};

/// A whole game: its kind, seed and rules version decide the pieces, the steps decide the
/// rest.
struct Replay {
  ReplayKind kind = ReplayKind::Hex;
  std::uint32_t seed = 0;
  /// Draws the seed's source had made before this game opened: 0 for the first game of a
  /// seed (and a daily game), more for a game after others in one run.
  std::uint64_t draws = 0;
  /// What the screen found as it opened the game (a file says so only when it found a tray
  /// recorded, so files of other games read as before).
  Opening opening = Opening::Fresh;
  std::int32_t rulesVersion = kRulesVersion;
  /// The local date the game was played (for a daily game, the day it belongs to).
  CalendarDate played;
  std::vector<ReplayStep> steps;
  ReplayResult result;
  bool operator==(const Replay&) const = default;
};

/// Limits on what the reader takes; a replay of a real game stays far below them.
inline constexpr std::size_t kMaxReplayBytes = 256 * 1024;
inline constexpr std::size_t kMaxReplayLine = 64;
inline constexpr std::size_t kMaxReplaySteps = 20'000;
/// Skipping this many draws takes a fraction of a second; a real run of games stays below.
inline constexpr std::uint64_t kMaxReplayDraws = 100'000'000;

/// The replay as the small text file a player can send (its layout is in the README).
[[nodiscard]] std::string WriteReplay(const Replay& replay);

/// A reading: the replay, or one line saying what is wrong with the text.
struct ReplayReading {
  std::optional<Replay> replay;
  std::string error;
};
/// Reads a replay file strictly: the layout of `WriteReplay`, lines of at most
/// `kMaxReplayLine` characters ("\r\n" endings taken), no more than `kMaxReplaySteps` steps,
/// times that never go back, a daily seed that matches its date, this rules version.
/// Anything else is refused with its reason; the reader never throws.
[[nodiscard]] ReplayReading ReadReplay(std::string_view text);

/// The name a kind has in the file ("hex", "bomb", "timer", "daily").
[[nodiscard]] const char* ReplayKindName(ReplayKind kind);

}  // namespace rules
