/*
 * Plans the order and anchors for up to three tray pieces with a beam search that runs in rounds.
 * Run restarts Round from the root with a wider beam until a round drops nothing or the budget
 * ends. Round expands the kept positions one placement at a time, and Expand plays each placement,
 * merges equal positions in a NodeSet and has new ones judged by weighted features. The best
 * plans, the node count and the stop flag live in Search across rounds, so an interrupted round
 * still adds to the answer.
 */
#include "rules/move_finder.h"

#include <algorithm>
#include <limits>

#include "rules/moves.h"

namespace rules {
namespace {

// Any lost plan is worth less than any plan that survives; among lost ones, each placement
// survived is worth more than any points.
constexpr double kLost = -1e12;
// A plan lost at its second placement with 300 line points is worth -1e12 + 2e9 + 300, so it beats
// one lost at its first placement.
constexpr double kPerPlacementSurvived = 1e9;
// The first round keeps this many lines at each step; every next round four times as many.
constexpr std::size_t kFirstWidth = 24;
constexpr std::size_t kWidthGrowth = 4;
constexpr std::int64_t kClockEvery = 256;

struct Node {
  std::uint64_t filled = 0;
  std::int32_t linePoints = 0;
  // Bit i: the position's bomb i is defused.
  std::uint16_t defused = 0;
  // Bit k: slot k's piece is still to place.
  std::uint8_t remaining = 0;
  std::uint8_t depth = 0;
  std::array<PlannedMove, 3> moves{};
  double value = 0;
  std::uint32_t order = 0;
};

// A node records up to this many bombs as defused; the board never holds more than ten.
constexpr std::size_t kMostTrackedBombs = 16;

bool FitsOn(std::uint64_t filled, const PieceShape& piece) {
  for (std::uint64_t free = ~filled & geometry::kAllCells; free != 0; free &= free - 1) {
    const int anchor = __builtin_ctzll(free);
    if (piece.OnBoard(anchor) && (piece.NeedsFree(anchor) & filled) == 0) return true;
  }
  return false;
}

// Equal values go to the lower creation number, so the ranking is strict and an equal plan from a
// wider round does not replace an earlier one.
bool Better(const Node& a, const Node& b) { return a.value > b.value || (a.value == b.value && a.order < b.order); }

// The positions of one step, each once: orders that meet in the same board, bombs and pieces
// left keep the one with more points.
class NodeSet {
 public:
  // Must run before a step's first Insert: Round swaps the node vector with its frontier, which
  // leaves old nodes here and slot indices that no longer match them.
  void Clear() {
    nodes_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmpty);
  }
  // Returns the stored node for the key, inserting `node` if new; `fresh` says which.
  Node& Insert(const Node& node, bool& fresh) {
    // At least half of the slots stay empty, so the probing below always ends. This also makes the
    // first table before its size is used as a mask; with 1024 slots, the 513th node doubles it.
    if ((nodes_.size() + 1) * 2 > slots_.size()) Grow();
    std::size_t i = Hash(node) & (slots_.size() - 1);
    while (slots_[i] != kEmpty) {
      Node& there = nodes_[slots_[i]];
      // Bomb countdowns need no place in the key: all nodes of one step have the same depth, so
      // their bombs have counted down equally.
      if (there.filled == node.filled && there.remaining == node.remaining && there.defused == node.defused) {
        fresh = false;
        return there;
      }
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back(node);
    fresh = true;
    return nodes_.back();
  }
  std::vector<Node>& nodes() { return nodes_; }

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  static std::size_t Hash(const Node& n) {
    std::uint64_t h =
        n.filled ^ (std::uint64_t{n.remaining} << 61) ^ (std::uint64_t{n.defused} * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
  void Grow() {
    // The size must stay a power of two, because size - 1 is the index mask. Nodes keep their
    // indices; only the slots are rebuilt.
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), kEmpty);
    for (std::uint32_t k = 0; k < nodes_.size(); ++k) {
      std::size_t i = Hash(nodes_[k]) & (slots_.size() - 1);
      while (slots_[i] != kEmpty) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = k;
    }
  }
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> slots_;
};

class Search {
 public:
  Search(const MoveFinder& finder, const FeatureWeights& weights, const Position& position,
         std::span<const PieceShape* const> tray, const SearchBudget& budget)
      : finder_(finder), weights_(weights), position_(position), budget_(budget) {
    started_ = std::chrono::steady_clock::now();
    for (std::size_t k = 0; k < tray.size() && k < 3; ++k) {
      if (!tray[k] || tray[k]->empty()) continue;
      shapes_[k] = tray[k];
      root_.remaining |= static_cast<std::uint8_t>(1u << k);
      ++pieces_;
      // A piece equal to one in a lower slot gives the same positions: only the lower is tried.
      for (std::size_t j = 0; j < k; ++j) {
        // The last match wins: with three equal pieces, slot 1 points to 0 and slot 2 to 1, so
        // they are placed in the order 0, 1, 2.
        if (shapes_[j] && shapes_[j]->offsets() == tray[k]->offsets()) twinOf_[k] = static_cast<int>(j);
      }
    }
    root_.filled = position.filled;
    bombCount_ = std::min(position.bombs.size(), kMostTrackedBombs);
  }

  FinderResult Run();

 private:
  bool Round(std::size_t width, bool& truncated);
  bool Expand(const Node& parent, bool lastStep, NodeSet& next);
  void Judge(Node& child) const;
  [[nodiscard]] bool OutOfBudget();
  void Offer(const Node& node, bool complete);

  const MoveFinder& finder_;
  const FeatureWeights& weights_;
  const Position& position_;
  SearchBudget budget_;
  std::chrono::steady_clock::time_point started_;
  std::array<const PieceShape*, 3> shapes_{};
  std::array<int, 3> twinOf_{-1, -1, -1};
  int pieces_ = 0;
  std::size_t bombCount_ = 0;
  Node root_;
  std::int64_t nodes_ = 0;
  std::uint32_t order_ = 0;
  bool stopped_ = false;
  bool haveComplete_ = false, havePartial_ = false;
  Node bestComplete_, bestPartial_;
  std::vector<Node> frontier_;
  NodeSet next_;
};

bool Search::OutOfBudget() {
  if (stopped_) return true;
  // The first placement is always looked at, so any budget gives a move when one exists.
  if (!haveComplete_ && !havePartial_) return false;
  // Tested before a placement is counted, so a budget of 100 nodes stops ahead of the 101st. The
  // count runs on through all rounds.
  if (budget_.nodes > 0 && nodes_ >= budget_.nodes) stopped_ = true;
  if (budget_.time.count() > 0 && nodes_ % kClockEvery == 0 &&
      std::chrono::steady_clock::now() - started_ >= budget_.time)
    stopped_ = true;
  return stopped_;
}

void Search::Offer(const Node& node, bool complete) {
  Node& best = complete ? bestComplete_ : bestPartial_;
  bool& have = complete ? haveComplete_ : havePartial_;
  if (!have || Better(node, best)) {
    best = node;
    have = true;
  }
}

void Search::Judge(Node& child) const {
  std::array<Bomb, kMostTrackedBombs> live{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < bombCount_; ++i) {
    if ((child.defused & (1u << i)) == 0) live[count++] = position_.bombs[i];
  }
  FeatureVector features{};
  finder_.meter().Measure(child.filled, std::span<const Bomb>(live.data(), count), child.depth, features);
  // Measure does not write this entry. Three lines cleared at once give 600 points, a feature of
  // 6.
  features[static_cast<std::size_t>(Feature::LinePoints)] = child.linePoints / 100.0;
  child.value = finder_.Value(features);
}

// Every child of `parent`: each piece left on each anchor where it fits. Lost children are
// complete plans at once; on the last step every child is.
bool Search::Expand(const Node& parent, bool lastStep, NodeSet& next) {
  const auto& lines = geometry::Lines();
  for (int k = 0; k < 3; ++k) {
    if ((parent.remaining & (1u << k)) == 0) continue;
    if (twinOf_[k] >= 0 && (parent.remaining & (1u << twinOf_[k])) != 0) continue;
    const PieceShape& piece = *shapes_[static_cast<std::size_t>(k)];
    for (std::uint64_t free = ~parent.filled & geometry::kAllCells; free != 0; free &= free - 1) {
      const int anchor = __builtin_ctzll(free);
      if (!piece.OnBoard(anchor) || (piece.NeedsFree(anchor) & parent.filled) != 0) continue;
      if (OutOfBudget()) return false;
      ++nodes_;
      Node child = parent;
      child.order = order_++;
      child.remaining = static_cast<std::uint8_t>(parent.remaining & ~(1u << k));
      child.moves[parent.depth] = {k, anchor};
      child.depth = static_cast<std::uint8_t>(parent.depth + 1);
      // The anchor must be free, but it is filled only if the shape covers it, hence Covers here
      // and NeedsFree above.
      const std::uint64_t placed = parent.filled | piece.Covers(anchor);
      std::uint64_t cleared = 0;
      int full = 0;
      // Testing only the lines through the new cells relies on the parent having no full line.
      // Each is tested against the board before clearing, so two full lines that cross both count:
      // 300 points, with the shared cell emptied once.
      for (std::uint32_t through = piece.LinesThrough(anchor); through != 0; through &= through - 1) {
        const std::uint64_t mask = lines[static_cast<std::size_t>(__builtin_ctz(through))].mask;
        if ((placed & mask) != mask) continue;
        cleared |= mask;
        ++full;
      }
      child.filled = placed & ~cleared;
      child.linePoints += LinePoints(full);
      bool lost = false;
      for (std::size_t i = 0; i < bombCount_; ++i) {
        if ((child.defused & (1u << i)) != 0) continue;
        const Bomb& bomb = position_.bombs[i];
        // Clearing comes before the countdown test, so a bomb on its last placement can still be
        // defused by it. A counter of 1 needs the first placement to clear it; a counter of 3 runs
        // out at depth 3.
        if ((cleared & geometry::Bit(bomb.cell)) != 0) {
          child.defused = static_cast<std::uint16_t>(child.defused | (1u << i));
        } else if (bomb.counter - child.depth <= 0) {
          lost = true;
        }
      }
      // One fitting piece is enough to go on, as its placement may clear room for the others. If
      // none fits, the plan ends here.
      if (!lost && child.remaining != 0) {
        bool fits = false;
        for (int j = 0; j < 3 && !fits; ++j) {
          if ((child.remaining & (1u << j)) != 0) fits = FitsOn(child.filled, *shapes_[static_cast<std::size_t>(j)]);
        }
        lost = !fits;
      }
      if (lost) {
        child.value = kLost + kPerPlacementSurvived * child.depth + child.linePoints;
        Offer(child, true);
        continue;
      }
      bool fresh = false;
      Node& stored = next.Insert(child, fresh);
      if (!fresh && stored.linePoints >= child.linePoints) continue;
      // Equal boards at equal depth differ only in line points, so that term is swapped without
      // measuring again. With weight 2, a stored value of 7 at 100 points has a board part of 5,
      // and a child with 300 points gets 5 + 6 = 11. This needs LinePoints to be feature 0 and
      // Value to stay a weighted sum.
      const double boardValue = fresh ? 0 : stored.value - weights_[0] * stored.linePoints / 100.0;
      if (fresh) {
        Judge(child);
      } else {
        child.value = boardValue + weights_[0] * child.linePoints / 100.0;
      }
      // Insert copied the child before it was judged, so a fresh node has to be written back too,
      // or the next step would rank it by a stale value.
      stored = child;
      Offer(child, lastStep);
    }
  }
  return true;
}

// Returns false only when the budget ended. If a step leaves 100 positions for the next, widths 24
// and 96 drop some and set `truncated`, while 384 keeps them all.
bool Search::Round(std::size_t width, bool& truncated) {
  frontier_.assign(1, root_);
  truncated = false;
  for (int step = 0; step < pieces_; ++step) {
    if (frontier_.size() > width) {
      std::nth_element(frontier_.begin(), frontier_.begin() + static_cast<std::ptrdiff_t>(width), frontier_.end(),
                       Better);
      frontier_.resize(width);
      truncated = true;
    }
    // Best first, so a budget that runs out during the step has been spent on the strongest
    // positions.
    std::sort(frontier_.begin(), frontier_.end(), Better);
    next_.Clear();
    const bool lastStep = step + 1 == pieces_;
    for (const Node& node : frontier_) {
      if (!Expand(node, lastStep, next_)) return false;
    }
    frontier_.swap(next_.nodes());
  }
  return true;
}

FinderResult Search::Run() {
  FinderResult result;
  if (pieces_ == 0) return result;
  bool truncated = true;
  for (std::size_t width = kFirstWidth; truncated; width *= kWidthGrowth) {
    if (!Round(width, truncated)) break;
  }
  result.exhaustive = !truncated && !stopped_;
  result.nodes = nodes_;
  const Node* best = haveComplete_ ? &bestComplete_ : havePartial_ ? &bestPartial_ : nullptr;
  if (!best) return result;
  result.value = best->value;
  // Lost values lie near -1e12, well below half of it. A plan the budget cut short does not count
  // as surviving, since pieces are still unplaced.
  result.survives = haveComplete_ && best->value > kLost / 2;
  for (int d = 0; d < best->depth; ++d) result.plan.push_back(best->moves[static_cast<std::size_t>(d)]);
  return result;
}

}  // namespace

MoveFinder::MoveFinder(std::span<const DealtTemplate> templates, const FeatureWeights& weights)
    : meter_(templates), weights_(weights) {}

double MoveFinder::Value(const FeatureVector& features) const {
  double value = 0;
  for (std::size_t i = 0; i < kFeatureCount; ++i) value += weights_[i] * features[i];
  return value;
}

FinderResult MoveFinder::Find(const Position& position, std::span<const PieceShape* const> tray,
                              const SearchBudget& budget) const {
  return Search(*this, weights_, position, tray, budget).Run();
}

}  // namespace rules
