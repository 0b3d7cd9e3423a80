/*
 * Splits stored text into replays and joins them again, and keeps two bounded lists: one ordered
 * by score, one by arrival. Both list functions change the caller's vector in place and trust the
 * order it already has.
 */
#include "game/records/records_table.h"

#include <algorithm>

namespace game {

ReplayList ReadReplayList(std::string_view stored) {
  ReplayList list;
  while (!stored.empty()) {
    // A replay's text ends at its "end" line; whatever follows is the next one.
    std::size_t end = stored.starts_with("end\n") ? 0 : stored.find("\nend\n");
    // Turns the match into this replay's length: "ab\nend\n" matches at 2 and gives 7. With no
    // match the rest is taken as one last piece. The length is never 0, so the loop always
    // advances.
    end = end == std::string_view::npos ? stored.size() : end + (end == 0 ? 4 : 5);
    rules::ReplayReading reading = rules::ReadReplay(stored.substr(0, end));
    if (reading.replay) {
      list.replays.push_back(std::move(*reading.replay));
    } else {
      ++list.skipped;
    }
    stored.remove_prefix(end);
  }
  return list;
}

std::string WriteReplayList(const std::vector<rules::Replay>& replays) {
  std::string text;
  for (const rules::Replay& replay : replays) text += rules::WriteReplay(replay);
  return text;
}

int RankIn(std::vector<rules::Replay>& table, rules::Replay game, std::size_t size) {
  // Finds the first entry with a lower score: 70 entering 90, 70, 50 gets rank 2.
  const auto at =
      std::upper_bound(table.begin(), table.end(), game.result.score,
                       [](std::int32_t score, const rules::Replay& entry) { return score > entry.result.score; });
  // Taken before the insert, which may invalidate the iterator.
  const auto rank = static_cast<std::size_t>(at - table.begin());
  if (rank >= size) return -1;
  table.insert(at, std::move(game));
  if (table.size() > size) table.resize(size);
  return static_cast<int>(rank);
}

void KeepRecent(std::vector<rules::Replay>& recent, rules::Replay game, std::size_t size) {
  recent.insert(recent.begin(), std::move(game));
  if (recent.size() > size) recent.resize(size);
}

}  // namespace game
