#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/replay.h"

namespace game {

/// A list of replays as the settings store keeps it: their texts one after another, each
/// ending with its "end" line.
struct ReplayList {
  std::vector<rules::Replay> replays;
  /// Replays that could not be read (damaged, or of another rules version) and were left out.
  int skipped = 0;
};
[[nodiscard]] ReplayList ReadReplayList(std::string_view stored);
[[nodiscard]] std::string WriteReplayList(const std::vector<rules::Replay>& replays);

/// Places a finished game in a best-first table of at most `size` entries: a higher score
/// ranks first, and among equal scores the game kept earlier stays ahead. The rank (from 0)
/// it took, or −1 when it did not make the table (the table is then unchanged).
int RankIn(std::vector<rules::Replay>& table, rules::Replay game, std::size_t size);

/// Keeps a finished game at the front of a newest-first list of at most `size`.
void KeepRecent(std::vector<rules::Replay>& recent, rules::Replay game, std::size_t size);

}  // namespace game
