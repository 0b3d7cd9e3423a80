/*
 * Turns one line in logical order into direction runs in drawing order. FriBidi gives each code
 * point an embedding level, neighbours of equal level join into a run, and the runs are then
 * reordered. Characters inside a run are not moved: its start and length still refer to the
 * logical line.
 */
#include "engine/text/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {

std::vector<BidiRun> VisualRuns(std::u32string_view line, TextDirection base) {
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  if (n == 0) return {};
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType direction = base == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  // FriBidi returns the highest level plus one, so zero means failure; the whole line then becomes
  // one run in the base direction.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0) {
    return {{0, static_cast<int>(n), base == TextDirection::RightToLeft}};
  }

  struct LevelRun {
    BidiRun run;
    FriBidiLevel level;
  };
  std::vector<LevelRun> runs;
  for (int i = 0; i < n; ++i) {
    if (runs.empty() || runs.back().level != levels[static_cast<std::size_t>(i)]) {
      const FriBidiLevel level = levels[static_cast<std::size_t>(i)];
      // Odd levels read right to left. Length starts at 0 because the increment below counts this
      // character too.
      runs.push_back({{i, 0, (level & 1) != 0}, level});
    }
    ++runs.back().run.length;
  }
  // Rule L2: from the highest level down to the lowest odd one, reverse every stretch of
  // runs at that level or above.
  // In int: FriBidiLevel is a signed char, where 255 would read as -1.
  int highest = 0, lowestOdd = 255;
  for (const LevelRun& r : runs) {
    highest = std::max(highest, static_cast<int>(r.level));
    if (r.level & 1) lowestOdd = std::min(lowestOdd, static_cast<int>(r.level));
  }
  // Levels 1, 2, 1 for runs A, B, C: the pass at 2 turns B alone, the pass at 1 turns all three,
  // giving C, B, A. Without an odd level, lowestOdd stays 255 and nothing moves.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  std::vector<BidiRun> out;
  out.reserve(runs.size());
  for (const LevelRun& r : runs) out.push_back(r.run);
  return out;
}

}  // namespace engine
