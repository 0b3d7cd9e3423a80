#pragma once

#include "engine/core/pixel_box.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// What one draw call of a frame draws and where: calls of two frames with the same key
/// draw the same pixels in the same box.
struct CallPrint {
  // What it sends; the key adds the texture writes when its texture was just written.
  std::uint64_t sends = 0;
  std::uint64_t key = 0;
  PixelBox box;
  // Drawn under a clip it gives the very pixels it gives whole (a copy at the texture's own
  // size, a fill); other calls must lie wholly inside any clip that cuts them.
  bool clipExact = false;
};

/// Finds the boxes a frame must redraw over the last one so that, pixel for pixel, the
/// result equals the new frame drawn whole. Calls the two frames share in the same order
/// (the longest such sequence of keys) draw the same pixels under and over the same calls;
/// every pixel under any other call is redrawn. A few boxes instead of one around them all:
/// effects spread over the board would otherwise redraw the whole board every frame.
class ChangedRegions {
 public:
  /// Fills `out` with boxes covering every call of `shown` and `now` left out of their
  /// longest common sequence, joined where one box costs less than two, and grown so that no
  /// box cuts through a call of `now` that is not clip-exact.
  void Find(std::span<const CallPrint> shown, std::span<const CallPrint> now, std::vector<PixelBox>& out);

  /// Pixels a box costs beyond its area (walking the calls, setting the clip, one more
  /// rectangle to the screen): two boxes are joined when their union costs less.
  static constexpr long long kBoxCost = 2048;
  /// More boxes than this are joined into one around them all.
  static constexpr std::size_t kMostBoxes = 48;

 private:
  // Marks in shownKept_ / nowKept_ the calls of the longest common sequence of keys.
  void MatchCommon(std::span<const CallPrint> shown, std::span<const CallPrint> now);
  static void JoinCheap(std::vector<PixelBox>& boxes);
  // Grows each box over the calls it cuts that are not clip-exact; true when one grew.
  static bool GrowOverCutCalls(std::span<const CallPrint> now, std::vector<PixelBox>& boxes);

  std::vector<bool> shownKept_, nowKept_;
  // Scratch of the matching, kept to spare a frame its allocations.
  struct KeyAt {
    std::uint64_t key;
    int index;
  };
  std::vector<KeyAt> byKey_;
  std::vector<int> tails_, tailNode_;
  struct Node {
    int now, shown, previous;
  };
  std::vector<Node> nodes_;
};

}  // namespace engine
