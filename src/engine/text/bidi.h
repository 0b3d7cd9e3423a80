#pragma once

#include "engine/render/font.h"

#include <string_view>
#include <vector>

namespace engine {

/// A stretch of one line drawn in one direction: `length` code points from `start` (logical
/// positions in the line).
struct BidiRun {
  int start = 0;
  int length = 0;
  bool rightToLeft = false;
};

/// Splits one line into direction runs with FriBidi and returns them in visual order, left
/// to right. With a right-to-left base the paragraph is right-to-left; with a left-to-right
/// base it follows its first strong character. Digits inside Arabic come out as their own
/// left-to-right run, which is what keeps them from being drawn reversed.
[[nodiscard]] std::vector<BidiRun> VisualRuns(std::u32string_view line, TextDirection base);

}  // namespace engine
