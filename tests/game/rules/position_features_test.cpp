/*
 * Pins the numbers a FeatureMeter reads off a board and the text form of the weights that go with
 * them. Place counts are compared with a plain scan by Fits over random boards, while holes, lines
 * and bombs are compared with values worked out by hand. A meter is built from a list of weighted
 * shapes and then takes a filled mask at each call. The weight tests go from text to
 * FeatureWeights and back, and hold the built-in sets against the weight files on disk.
 */
#include "rules/position_features.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "board_picture.h"
#include "rules/moves.h"
#include "rules/random_source.h"

namespace rules {
namespace {
using pictures::Cell;
using pictures::Picture;

double At(const FeatureVector& f, Feature feature) { return f[static_cast<std::size_t>(feature)]; }

TEST(FeatureMeter, CountsPlacesLikeTheFitTestForEveryShape) {
  // Shapes reaching three columns from the anchor (the scan's limit), past it, and up and back.
  const std::vector<DealtTemplate> shapes = {
      {PieceShape({{0, 0}}), 1},
      {PieceShape({{0, -1}, {0, 0}, {0, 1}, {0, 2}}), 1},
      {PieceShape({{-1, 1}, {0, 0}, {1, -1}, {2, -2}}), 1},
      {PieceShape({{0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}}), 1},
      {PieceShape({{0, 0}, {1, 3}}), 1},
      {PieceShape({{0, -3}, {-2, 0}}), 1},
      {PieceShape({{0, 0}, {0, 4}}), 1},
      {PieceShape({{1, -5}, {-1, 5}}), 1},
      // The anchor is not one of the cells, yet it must be free.
      {PieceShape({{0, 1}, {1, 0}}), 1},
  };
  const FeatureMeter meter(shapes);
  // The fixed seed gives the same 40 boards on each run, so a failure named by board and shape
  // number can be repeated.
  RandomSource random(3);
  for (int board = 0; board < 40; ++board) {
    Position p;
    // A fill of 0 leaves the board empty, as no draw from 1 to 100 is at or below it; a fill of 90
    // leaves about one cell in ten free.
    const int fill = random.Between(0, 90);
    for (int cell = 0; cell < geometry::kCellCount; ++cell) {
      if (random.Between(1, 100) <= fill) p.filled |= geometry::Bit(cell);
    }
    for (std::size_t t = 0; t < shapes.size(); ++t) {
      int places = 0;
      for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) places += Fits(p, shapes[t].shape, anchor) ? 1 : 0;
      ASSERT_EQ(meter.PlacesFor(t, p.filled), places) << "board " << board << ", shape " << t;
    }
  }
}

TEST(FeatureMeter, MeasuresHolesLinesAndTheDrawOnSmallBoards) {
  // The single cell weighs 1 and the pair 3. Where the single fits and the pair does not, 3 of the
  // total weight 4 is unfit, hence the 0.75 below.
  const std::vector<DealtTemplate> draw = {{PieceShape({{0, 0}}), 1}, {PieceShape({{0, 0}, {0, 1}}), 3}};
  const FeatureMeter meter(draw);
  struct Case {
    const char* name;
    Position position;
    double free, isolated, narrow, rough, oneShort, twoShort, unfit;
  };
  Position oneFree;
  oneFree.filled = geometry::kAllCells & ~geometry::Bit(Cell(4, 4));
  Position pairFree;
  pairFree.filled = geometry::kAllCells & ~geometry::Bit(Cell(0, 4)) & ~geometry::Bit(Cell(0, 5));
  // In the ring each of the six free cells has two free neighbours, so none is isolated or narrow,
  // and four filled ones: 6 * 4 = 24. In each of the three directions three lines cross the ring
  // and lack two cells: 3 * 3 = 9.
  const Case cases[] = {
      {"empty board", Position{}, 61, 0, 0, 0, 0, 0, 0},
      // The middle cell's three lines each lack it alone; six filled neighbours.
      {"one free cell", oneFree, 1, 1, 0, 6, 3, 0, 0.75},
      // The top corner pair: the top row lacks two, each cell's other two lines one.
      {"a free pair in the corner", pairFree, 2, 0, 2, 3 + 2, 4, 1, 0},
      {"a ring round a filled cell",
       Picture({"#####", "#..###", "#.#.###", "##..####", "#########", "########", "#######", "######", "#####"}), 6, 0,
       0, 24, 0, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureVector f{};
    meter.Measure(c.position.filled, {}, 0, f);
    EXPECT_EQ(At(f, Feature::FreeCells), c.free);
    EXPECT_EQ(At(f, Feature::IsolatedHoles), c.isolated);
    EXPECT_EQ(At(f, Feature::NarrowHoles), c.narrow);
    EXPECT_EQ(At(f, Feature::Roughness), c.rough);
    EXPECT_EQ(At(f, Feature::OneShortLines), c.oneShort);
    EXPECT_EQ(At(f, Feature::TwoShortLines), c.twoShort);
    EXPECT_DOUBLE_EQ(At(f, Feature::UnfitDraw), c.unfit);
  }
}

TEST(FeatureMeter, WeighsEachBombByItsCountdownAfterThePlannedMoves) {
  const std::vector<DealtTemplate> draw = {{PieceShape({{0, 0}}), 1}};
  const FeatureMeter meter(draw);
  // Row 4 lacks one cell, the bomb's other two lines lack more.
  Position p;
  p.filled = geometry::Lines()[18 + 4].mask & ~geometry::Bit(Cell(4, 8));
  const Bomb bombs[] = {{Cell(4, 0), 5}, {Cell(4, 2), 1}};
  FeatureVector f{};
  meter.Measure(p.filled, bombs, 3, f);
  EXPECT_EQ(At(f, Feature::Bombs), 2);
  // 5 - 3 = 2 placements left for the first; the second is past due and counts as 1.
  EXPECT_DOUBLE_EQ(At(f, Feature::BombUrgency), 1.0 / 2 + 1.0);
  // The nearest line of both bombs is row 4, one cell short, so each distance is 1 over the same
  // placements left and the sum equals the urgency.
  EXPECT_DOUBLE_EQ(At(f, Feature::BombDistance), 1.0 / 2 + 1.0);
}

TEST(Weights, ParseNamesAndRefuseWhatTheyDoNotKnow) {
  FeatureWeights start{};
  // A feature the text does not name keeps its value from start; the 7 would be lost if parsing
  // began from zeros.
  start[0] = 7;
  std::string error;
  const auto parsed = ParseWeights("# a comment\n\nscarcity -2.5\r\n  bombs 3\n", start, error);
  ASSERT_TRUE(parsed.has_value()) << error;
  EXPECT_EQ((*parsed)[0], 7);
  EXPECT_EQ((*parsed)[static_cast<std::size_t>(Feature::Scarcity)], -2.5);
  EXPECT_EQ((*parsed)[static_cast<std::size_t>(Feature::Bombs)], 3);
  for (const char* bad : {"holes 1\n", "scarcity\n", "scarcity 1,5\n", "scarcity 2x\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWeights(bad, start, error).has_value());
    EXPECT_NE(error.find("line 1"), std::string::npos);
  }
  const auto again = ParseWeights(FormatWeights(PlainWeights()), start, error);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, PlainWeights());
}

TEST(Weights, TheBuiltInOnesAreTheTunedFiles) {
  const std::pair<const char*, const FeatureWeights*> modes[] = {
      {"hex", &PlainWeights()}, {"bomb", &BombWeights()}, {"timer", &TimerWeights()}};
  for (const auto& [mode, weights] : modes) {
    SCOPED_TRACE(mode);
    std::ifstream in(std::string(TESSARO_TESTS_DIR) + "/../tools/coach/" + mode + ".weights");
    ASSERT_TRUE(in) << "no tuned weights file";
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Parsing starts from zeros, so a name absent from the file shows up as a difference wherever
    // the built-in weight is not 0.
    const auto tuned = ParseWeights(text.str(), FeatureWeights{}, error);
    ASSERT_TRUE(tuned.has_value()) << error;
    for (std::size_t i = 0; i < kFeatureCount; ++i) {
      EXPECT_NEAR((*tuned)[i], (*weights)[i], 1e-9) << FeatureName(static_cast<Feature>(i));
    }
  }
}

}  // namespace
}  // namespace rules
