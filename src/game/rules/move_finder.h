#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/piece_shape.h"
#include "rules/position.h"
#include "rules/position_features.h"

namespace rules {

/// How much the move finder may look at. Zero means no limit; with neither limit it looks at
/// everything. A node budget gives the same answer on every machine; a time budget does not.
struct SearchBudget {
  std::int64_t nodes = 0;
  std::chrono::steady_clock::duration time{};
};

/// What a hint asked for during play may look at: every order and placement of a tray on all
/// but the openest boards, and never more than a little over a frame's worth of one core.
inline constexpr SearchBudget kHintBudget{.nodes = 150000, .time = std::chrono::milliseconds(20)};

/// One placement of a plan: a tray slot and the anchor cell of its piece.
struct PlannedMove {
  int slot = -1;
  int anchor = -1;
  constexpr bool operator==(const PlannedMove&) const = default;
};

struct FinderResult {
  /// The tray's pieces in the order to place them, each on its anchor; the first is the move
  /// to make now. Empty when no piece fits.
  std::vector<PlannedMove> plan;
  double value = 0;
  /// Placements looked at.
  std::int64_t nodes = 0;
  /// Every order and placement of the tray's pieces was looked at.
  bool exhaustive = false;
  /// The plan places every piece without a bomb going off.
  bool survives = false;
};

/// Finds a strong move: it places the tray's pieces in every order on every anchor where they
/// fit, together, clearing lines and counting bombs down as the game does, and judges each
/// position the whole tray leaves with weighted features. It widens its search step by step
/// (the best few first-move lines, then more), so it can stop at its budget with the best plan
/// found so far. A plan in which a bomb goes off or a piece finds no place loses to any other,
/// and among losing plans the one that lasts longer wins. Const and allocation-local, so one
/// finder serves any thread.
class MoveFinder {
 public:
  /// `templates`: what later trays may deal, for the features that look ahead.
  MoveFinder(std::span<const DealtTemplate> templates, const FeatureWeights& weights);

  /// `tray`: the slots' pieces, null (or an empty shape) for an empty slot. The position's
  /// bombs count down with each placement of the plan.
  [[nodiscard]] FinderResult Find(const Position& position, std::span<const PieceShape* const> tray,
                                  const SearchBudget& budget) const;

  /// The value of a position the finder would give it, from its features.
  [[nodiscard]] double Value(const FeatureVector& features) const;
  [[nodiscard]] const FeatureMeter& meter() const { return meter_; }

 private:
  FeatureMeter meter_;
  FeatureWeights weights_;
};

}  // namespace rules
