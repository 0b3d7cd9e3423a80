#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/piece_shape.h"
#include "rules/position.h"

namespace rules {

/// A template the next trays may deal, with its weight in the draw.
struct DealtTemplate {
  PieceShape shape;
  int weight = 1;
};

/// What the move finder looks at in a position. Every value grows with the thing it names;
/// the weights say whether that is good or bad.
enum class Feature : std::uint8_t {
  /// Points of the lines the planned moves clear, in hundreds (a combo is worth more).
  LinePoints,
  FreeCells,
  /// Free cells with no free neighbour: only the dot fills them.
  IsolatedHoles,
  /// Free cells with one free neighbour: only the dot or a pair fills them.
  NarrowHoles,
  /// Sides where a free cell meets a filled one: a ragged board takes fewer shapes.
  Roughness,
  /// Lines one cell short of full, and two cells short.
  OneShortLines,
  TwoShortLines,
  /// The share of the draw (by weight) that would not fit anywhere.
  UnfitDraw,
  /// The draw's weighted mean of 1 / (1 + places a template fits): few places, little choice.
  Scarcity,
  Bombs,
  /// The sum of 1 / countdown over the bombs.
  BombUrgency,
  /// The sum over the bombs of (fewest free cells on a line through it) / countdown.
  BombDistance,
};
inline constexpr std::size_t kFeatureCount = 12;

using FeatureVector = std::array<double, kFeatureCount>;
using FeatureWeights = std::array<double, kFeatureCount>;

/// The names the weights files use, in the order of `Feature`.
[[nodiscard]] std::string_view FeatureName(Feature feature);
[[nodiscard]] std::optional<Feature> FeatureNamed(std::string_view name);

/// Weights as lines of "name value"; a line starting with '#' is a comment. Unknown names and
/// bad numbers give no weights, with `error` naming the line; missing names keep `start`'s.
[[nodiscard]] std::optional<FeatureWeights> ParseWeights(std::string_view text, const FeatureWeights& start,
                                                         std::string& error);
[[nodiscard]] std::string FormatWeights(const FeatureWeights& weights);

/// The tuned weights of each game kind: survival alone for the plain game, bombs for the bomb
/// game, and points in the few moves a timer game allows.
[[nodiscard]] const FeatureWeights& PlainWeights();
[[nodiscard]] const FeatureWeights& BombWeights();
[[nodiscard]] const FeatureWeights& TimerWeights();

/// Measures the board features of positions against the templates of the draw. The tables are
/// made once; measuring allocates nothing and is safe from any thread.
class FeatureMeter {
 public:
  explicit FeatureMeter(std::span<const DealtTemplate> templates);

  /// Every feature but `LinePoints` of the board `filled` with `bombs`, whose countdowns are
  /// `placementsLater` placements lower than their counters say.
  void Measure(std::uint64_t filled, std::span<const Bomb> bombs, int placementsLater, FeatureVector& out) const;
  /// The places where a template fits on `filled`: the measure behind `UnfitDraw`.
  [[nodiscard]] int PlacesFor(std::size_t templateIndex, std::uint64_t filled) const;
  [[nodiscard]] std::size_t templates() const { return shifts_.size(); }

 private:
  struct Shifts {
    // Scan distance of every cell of the shape from its anchor; the anchor itself is 0.
    std::vector<int> offsets;
    // A shape too wide for the scan is tried anchor by anchor instead.
    std::optional<PieceShape> exact;
    double share = 0;
  };
  std::vector<Shifts> shifts_;
};

}  // namespace rules
