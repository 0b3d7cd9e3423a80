/*
 * Turns a board into the numbers the move finder weighs, and reads and writes the weights as text.
 * The FeatureMeter constructor converts each template into bit distances and a share of the draw;
 * PlacesFor uses these to count fitting anchors for a whole board at once, and Measure combines
 * the counts with hole, line and bomb features. Names, weights and measured values all share the
 * index order of Feature.
 */
#include "rules/position_features.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "rules/board_scan.h"

namespace rules {
namespace {

// The position in this table is the Feature value, cast both ways below, so a reordering of the
// enum must be repeated here.
constexpr std::array<std::string_view, kFeatureCount> kNames = {
    "line-points",     "free-cells", "isolated-holes", "narrow-holes", "roughness",    "one-short-lines",
    "two-short-lines", "unfit-draw", "scarcity",       "bombs",        "bomb-urgency", "bomb-distance",
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view text, double& value) {
  // strtod follows the locale's decimal mark; the files always use a point.
  std::string copy(text);
  // Empty text has to be refused here: strtod would consume nothing, and the end test below would
  // accept it as 0.
  if (copy.empty() || copy.find(',') != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

// The three lines through every cell.
const std::array<std::array<std::uint64_t, 3>, geometry::kCellCount>& LinesThroughCells() {
  static const auto table = [] {
    std::array<std::array<std::uint64_t, 3>, geometry::kCellCount> t{};
    std::array<int, geometry::kCellCount> seen{};
    for (const geometry::Line& line : geometry::Lines()) {
      // There is room for three masks a cell, so this relies on no cell lying on more than three
      // lines.
      for (const std::uint8_t cell : line.Cells()) t[cell][static_cast<std::size_t>(seen[cell]++)] = line.mask;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string_view FeatureName(Feature feature) { return kNames[static_cast<std::size_t>(feature)]; }

std::optional<Feature> FeatureNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Feature>(i);
  }
  return std::nullopt;
}

std::optional<FeatureWeights> ParseWeights(std::string_view text, const FeatureWeights& start, std::string& error) {
  FeatureWeights weights = start;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t gap = line.find_first_of(" \t");
    const std::optional<Feature> feature = FeatureNamed(line.substr(0, gap));
    double value = 0;
    // The test for a missing gap must precede substr(gap), which throws when gap is npos. A name
    // without a number therefore ends as an error with its line number, blank and comment lines
    // included in the count.
    if (!feature || gap == std::string_view::npos || !ParseNumber(Trim(line.substr(gap)), value)) {
      error = "line " + std::to_string(number) + ": expected a feature name and a number";
      return std::nullopt;
    }
    // A repeated name overwrites the earlier value. "bombs -2.5" sets entry 9.
    weights[static_cast<std::size_t>(*feature)] = value;
  }
  return weights;
}

std::string FormatWeights(const FeatureWeights& weights) {
  std::string text;
  for (std::size_t i = 0; i < kFeatureCount; ++i) {
    char value[32];
    // Six significant digits are kept, so 0.12345678 is written as 0.123457.
    std::snprintf(value, sizeof value, "%.6g", weights[i]);
    text += std::string(kNames[i]) + " " + value + "\n";
  }
  return text;
}

FeatureMeter::FeatureMeter(std::span<const DealtTemplate> templates) {
  double total = 0;
  for (const DealtTemplate& t : templates) total += std::max(0, t.weight);
  for (const DealtTemplate& t : templates) {
    Shifts shifts;
    // The anchor must be free even where the shape does not cover it, so distance 0 is always
    // included and an offset of (0, 0) is skipped below.
    shifts.offsets.push_back(0);
    for (const Offset& o : t.shape.offsets()) {
      if (o.column < -scan::kSafeColumnStep || o.column > scan::kSafeColumnStep) {
        shifts.offsets.clear();
        break;
      }
      if (o.row != 0 || o.column != 0) shifts.offsets.push_back(o.row * scan::kStride + o.column);
    }
    if (shifts.offsets.empty()) shifts.exact = t.shape;
    // Weights 3 and 1 give shares 0.75 and 0.25. Negative weights count as 0, and a total of 0
    // gives every template share 0 instead of a division by zero.
    shifts.share = total > 0 ? std::max(0, t.weight) / total : 0;
    shifts_.push_back(std::move(shifts));
  }
}

int FeatureMeter::PlacesFor(std::size_t templateIndex, std::uint64_t filled) const {
  const Shifts& s = shifts_[templateIndex];
  if (s.exact) {
    int places = 0;
    for (std::uint64_t free = ~filled & geometry::kAllCells; free != 0; free &= free - 1) {
      const int anchor = __builtin_ctzll(free);
      if (s.exact->OnBoard(anchor) && (s.exact->NeedsFree(anchor) & filled) == 0) ++places;
    }
    return places;
  }
  const scan::Bits free = scan::FreeCells(filled);
  scan::Bits anchors = free;
  // Each pass keeps only the anchors whose cell at distance d is free too, so the bits left at the
  // end are the places that fit.
  for (const int d : s.offsets) anchors &= scan::Shift(free, d);
  return scan::Count(anchors);
}

void FeatureMeter::Measure(std::uint64_t filled, std::span<const Bomb> bombs, int placementsLater,
                           FeatureVector& out) const {
  const scan::Bits free = scan::FreeCells(filled);
  const scan::Bits full = scan::kBoard & ~free;
  scan::Bits one = 0, two = 0;
  int rough = 0;
  for (const int d : scan::kNeighbourSteps) {
    const scan::Bits freeThere = scan::Shift(free, d);
    // `two` must be updated before `one`; otherwise a cell's first free neighbour would count as
    // its second as well, and no narrow hole would be found.
    two |= one & freeThere;
    one |= freeThere;
    rough += scan::Count(free & scan::Shift(full, d));
  }
  auto at = [&out](Feature f) -> double& { return out[static_cast<std::size_t>(f)]; };
  // Line masks use the position's own bit layout, not the scan's, so the free cells are needed in
  // both.
  const std::uint64_t free61 = ~filled & geometry::kAllCells;
  at(Feature::FreeCells) = scan::Count(free);
  at(Feature::IsolatedHoles) = scan::Count(free & ~one);
  at(Feature::NarrowHoles) = scan::Count(free & one & ~two);
  at(Feature::Roughness) = rough;

  int oneShort = 0, twoShort = 0;
  for (const geometry::Line& line : geometry::Lines()) {
    const int missing = scan::Count64(line.mask & free61);
    oneShort += missing == 1 ? 1 : 0;
    twoShort += missing == 2 ? 1 : 0;
  }
  at(Feature::OneShortLines) = oneShort;
  at(Feature::TwoShortLines) = twoShort;

  double unfit = 0, scarcity = 0;
  for (std::size_t t = 0; t < shifts_.size(); ++t) {
    const int places = PlacesFor(t, filled);
    if (places == 0) unfit += shifts_[t].share;
    // A template with share 0.25 adds 0.05 when it has 4 places; with none it adds its full 0.25
    // here and to `unfit`.
    scarcity += shifts_[t].share / (1.0 + places);
  }
  at(Feature::UnfitDraw) = unfit;
  at(Feature::Scarcity) = scarcity;

  double urgency = 0, distance = 0;
  for (const Bomb& bomb : bombs) {
    // The floor of 1 keeps the divisions below defined. A counter of 5 after 2 placements leaves
    // 3; with 2 free cells on the bomb's best line it adds 1/3 to urgency and 2/3 to distance.
    const double left = std::max(1, bomb.counter - placementsLater);
    int fewest = geometry::kLongestLine;
    for (const std::uint64_t mask : LinesThroughCells()[static_cast<std::size_t>(bomb.cell)]) {
      fewest = std::min(fewest, scan::Count64(mask & free61));
    }
    urgency += 1.0 / left;
    distance += fewest / left;
  }
  at(Feature::Bombs) = static_cast<double>(bombs.size());
  at(Feature::BombUrgency) = urgency;
  at(Feature::BombDistance) = distance;
}

}  // namespace rules
