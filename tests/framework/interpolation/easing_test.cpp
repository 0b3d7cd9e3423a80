/*
 * Checks the easing curves first as plain numbers and then through each kind of value that
 * `Easing::Ease` can move. `Equation` maps a start, an end and a time to a value; the other tests
 * rely on it or on results computed by hand. Three ways in are compared: `Equation` itself, `Ease`
 * with an optional curve for `EaseTypes::Custom`, and `Get`, which takes no curve. Later tests
 * cover the two rotation modes and the rounding of integers. No engine is started, as nothing here
 * depends on frames.
 */
#include "framework/interpolation/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zarnith {
namespace {

// `to` is the end value, not the change: from 2 to 4 at half time, `CubicIn` gives 2 + 2 × 0.125 =
// 2.25.
struct EquationCase {
  EaseTypes type;
  float from;
  float to;
  float time;
  float expected;
};

// Describes a failing case by its inputs. The type is printed as a number because the cases
// include values that have no name in the enum.
void PrintTo(const EquationCase& c, std::ostream* out) {
  *out << "type " << static_cast<int>(c.type) << " from " << c.from << " to " << c.to << " at " << c.time;
}

// Expected values worked out by hand from Penner's closed forms.
class EquationValues : public ::testing::TestWithParam<EquationCase> {};

TEST_P(EquationValues, MatchesPennersCurves) {
  const EquationCase& c = GetParam();
  // The tolerance allows for float rounding and for expected values written with few digits.
  EXPECT_NEAR(Easing::Equation(c.type, c.from, c.to, c.time), c.expected, 1e-5f);
}

// Several rows sit on purpose at a seam. `ExpoIn` at 0.0001 is 2 to the power -9.999, about
// 0.00098, so the curve jumps from 0 as soon as time starts. 0.36363637 is 4/11, where `BounceOut`
// reaches its first top of 1. The `QuintOut` row runs downwards to check the sign: -(1 - 0.5^5) =
// -0.96875.
INSTANTIATE_TEST_SUITE_P(ChosenTimes, EquationValues,
                         ::testing::Values(EquationCase{EaseTypes::Linear, 0.f, 1.f, 0.3f, 0.3f},
                                           EquationCase{EaseTypes::QuadIn, 0.f, 10.f, 0.5f, 2.5f},
                                           EquationCase{EaseTypes::QuadOut, 0.f, 1.f, 0.5f, 0.75f},
                                           EquationCase{EaseTypes::QuadInOut, 0.f, 1.f, 0.25f, 0.125f},
                                           // Exactly half way the second branch applies: Out from its start.
                                           EquationCase{EaseTypes::QuadInOut, 0.f, 1.f, 0.5f, 0.5f},
                                           EquationCase{EaseTypes::QuadInOut, 0.f, 1.f, 0.75f, 0.875f},
                                           EquationCase{EaseTypes::QuadOutIn, 0.f, 1.f, 0.25f, 0.375f},
                                           EquationCase{EaseTypes::QuadOutIn, 0.f, 1.f, 0.75f, 0.625f},
                                           EquationCase{EaseTypes::CubicIn, 2.f, 4.f, 0.5f, 2.25f},
                                           EquationCase{EaseTypes::CubicOut, 0.f, 1.f, 0.5f, 0.875f},
                                           EquationCase{EaseTypes::QuartIn, 0.f, 1.f, 0.5f, 0.0625f},
                                           EquationCase{EaseTypes::QuintIn, 0.f, 1.f, 0.5f, 0.03125f},
                                           EquationCase{EaseTypes::QuintOut, 0.f, -1.f, 0.5f, -0.96875f},
                                           EquationCase{EaseTypes::SineIn, 0.f, 1.f, 0.5f, 0.29289322f},
                                           EquationCase{EaseTypes::SineOut, 0.f, 1.f, 0.5f, 0.70710678f},
                                           EquationCase{EaseTypes::ExpoIn, 0.f, 1.f, 0.5f, 0.03125f},
                                           EquationCase{EaseTypes::ExpoIn, 0.f, 1.f, 0.0001f, 0.00097724f},
                                           EquationCase{EaseTypes::ExpoOut, 0.f, 1.f, 0.5f, 0.96875f},
                                           EquationCase{EaseTypes::CircIn, 0.f, 1.f, 0.5f, 0.1339746f},
                                           EquationCase{EaseTypes::CircOut, 0.f, 1.f, 0.5f, 0.8660254f},
                                           EquationCase{EaseTypes::ElasticIn, 0.f, 1.f, 0.5f, -0.015625f},
                                           EquationCase{EaseTypes::ElasticOut, 0.f, 1.f, 0.5f, 1.015625f},
                                           EquationCase{EaseTypes::BackIn, 0.f, 1.f, 0.5f, -0.0876975f},
                                           EquationCase{EaseTypes::BackOut, 0.f, 1.f, 0.5f, 1.0876975f},
                                           // The in-out back keeps the overshoot 1.70158 in each half.
                                           EquationCase{EaseTypes::BackInOut, 0.f, 1.f, 0.25f, -0.04384875f},
                                           EquationCase{EaseTypes::BounceOut, 0.f, 1.f, 0.2f, 0.3025f},
                                           EquationCase{EaseTypes::BounceOut, 0.f, 1.f, 0.36363637f, 1.f},
                                           EquationCase{EaseTypes::BounceIn, 0.f, 1.f, 0.8f, 0.6975f},
                                           EquationCase{EaseTypes::BounceIn, 0.f, 1.f, 1.f - 0.36363637f, 0.f},
                                           // Undefined values ease linearly.
                                           EquationCase{static_cast<EaseTypes>(42), 0.f, 2.f, 0.25f, 0.5f},
                                           EquationCase{static_cast<EaseTypes>(-1), 0.f, 2.f, 0.25f, 0.5f},
                                           EquationCase{EaseTypes::Custom, 0.f, 2.f, 0.25f, 0.5f}));

TEST(EasingEnds, EveryTypeStartsAtFromAndEndsAtFromPlusChangeExactly) {
  const float from = 3.f;
  const float to = -7.25f;
  // Built the way the test name says, since in floats `from + (to - from)` need not equal `to` for
  // every pair, and the comparison below is exact.
  const float end = from + (to - from);
  // Goes from -1 to 42 to take in values outside the enum as well, which must keep the same ends.
  for (int value = -1; value <= 42; ++value) {
    SCOPED_TRACE("ease type " + std::to_string(value));
    const auto type = static_cast<EaseTypes>(value);
    // Some formulas miss their ends by a little: `ExpoIn` would give 2^-10, about 0.001, at time
    // 0. Exact equality therefore requires the ends to be handled apart from the formula, and
    // times below 0 or above 1 to be held there.
    EXPECT_EQ(Easing::Equation(type, from, to, 0.f), from);
    EXPECT_EQ(Easing::Equation(type, from, to, -0.5f), from);
    EXPECT_EQ(Easing::Equation(type, from, to, 1.f), end);
    EXPECT_EQ(Easing::Equation(type, from, to, 1.5f), end);
  }
}

// Returns the lowest or highest value of a curve from 0 to 1 over 10001 evenly spaced times, both
// ends included. An extreme between two samples is missed only by a tiny amount, well within the
// tolerances used below.
float Sampled(EaseTypes type, bool minimum) {
  float best = Easing::Equation(type, 0.f, 1.f, 0.f);
  for (int i = 1; i <= 10000; ++i) {
    const float v = Easing::Equation(type, 0.f, 1.f, static_cast<float>(i) / 10000.f);
    best = minimum ? std::min(best, v) : std::max(best, v);
  }
  return best;
}

TEST(EasingShapes, BackDipsAndOvershootsByAboutATenth) {
  // With the overshoot 1.70158 the curve is t² × (2.70158 t - 1.70158), whose lowest point is -0.1
  // near t = 0.42.
  EXPECT_NEAR(Sampled(EaseTypes::BackIn, true), -0.1f, 1e-3f);
  EXPECT_NEAR(Sampled(EaseTypes::BackOut, false), 1.1f, 1e-3f);
  // The dip comes early in the pass.
  EXPECT_LT(Easing::Equation(EaseTypes::BackIn, 0.f, 1.f, 0.2f), 0.f);
}

TEST(EasingShapes, ElasticInSwingsAroundZeroWithGrowingAmplitude) {
  // The swing grows as 2^(10(t - 1)): at most 0.008 at time 0.3, but about 0.35 at 0.85. This is
  // where the two limits further down come from.
  EXPECT_NEAR(Sampled(EaseTypes::ElasticIn, true), -0.37f, 0.01f);
  EXPECT_LT(Easing::Equation(EaseTypes::ElasticIn, 0.f, 1.f, 0.999f), 1.f);
  // Early swings are tiny, late ones large.
  EXPECT_LT(std::fabs(Easing::Equation(EaseTypes::ElasticIn, 0.f, 1.f, 0.3f)), 0.01f);
  EXPECT_GT(std::fabs(Easing::Equation(EaseTypes::ElasticIn, 0.f, 1.f, 0.85f)), 0.1f);
}

TEST(EasingShapes, BounceOutFallsBackAfterItsFirstTopAndBounceInMirrorsIt) {
  // Past the top at 4/11 the curve falls to 0.75 and climbs again; at 0.5 it is about 0.766.
  EXPECT_LT(Easing::Equation(EaseTypes::BounceOut, 0.f, 1.f, 0.5f), 1.f);
  for (float t : {0.1f, 0.3f, 0.5f, 0.77f, 0.95f}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Easing::Equation(EaseTypes::BounceIn, 0.f, 1.f, t),
                1.f - Easing::Equation(EaseTypes::BounceOut, 0.f, 1.f, 1.f - t), 1e-6f);
  }
}

TEST(EasingForms, OutIsTheMirrorOfInForEveryFamily) {
  for (int family = 0; family < 10; ++family) {
    // Relies on the numbering of the enum: each family takes four consecutive values starting at
    // 2, with In first and Out second. Family 0 is 2 and 3, family 9 is 38 and 39. Inserting or
    // reordering enum values breaks these pairs.
    const auto in = static_cast<EaseTypes>(2 + 4 * family);
    const auto out = static_cast<EaseTypes>(3 + 4 * family);
    for (float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
      SCOPED_TRACE("family " + std::to_string(family) + " at " + std::to_string(t));
      // Out at t must equal 1 minus In at 1 - t, so an error in just one of the two formulas shows
      // up here.
      EXPECT_NEAR(Easing::Equation(out, 0.f, 1.f, t), 1.f - Easing::Equation(in, 0.f, 1.f, 1.f - t), 1e-5f);
    }
  }
}

TEST(EasingKinds, IntegersAreEasedAsFloatsAndTruncatedTowardZero) {
  EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, 10, 0.55f, nullptr), 5);
  // -5.5 becomes -5; rounding down would give -6. In the same way -8.77 from `BackIn` becomes -8.
  EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, -10, 0.55f, nullptr), -5);
  EXPECT_EQ(Easing::Ease(EaseTypes::QuadIn, 0, 100, 0.5f, nullptr), 25);
  EXPECT_EQ(Easing::Ease(EaseTypes::BackIn, 0, 100, 0.5f, nullptr), -8);
  // Depends on the exact end value: a result only slightly below 10 would be cut to 9.
  EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, 10, 1.f, nullptr), 10);
}

TEST(EasingKinds, ComponentKindsEaseEachComponentWithTheSameCurve) {
  const float t = 0.5f;
  // The reference for each component is the scalar equation itself, so exact equality holds as
  // long as the component kinds use the same arithmetic.
  const auto quad = [&](float a, float b) { return Easing::Equation(EaseTypes::QuadIn, a, b, t); };
  const engine::Vector2 v2 = Easing::Ease(EaseTypes::QuadIn, engine::Vector2{0, 4}, engine::Vector2{8, -4}, t, nullptr);
  EXPECT_EQ(v2, (engine::Vector2{quad(0, 8), quad(4, -4)}));
  const engine::Vector3 v3 =
      Easing::Ease(EaseTypes::QuadIn, engine::Vector3{0, 1, 2}, engine::Vector3{4, 5, 10}, t, nullptr);
  EXPECT_EQ(v3, (engine::Vector3{quad(0, 4), quad(1, 5), quad(2, 10)}));
  const Vector4 v4 = Easing::Ease(EaseTypes::QuadIn, Vector4{0, 1, 2, 3}, Vector4{4, 5, 6, 7}, t, nullptr);
  EXPECT_EQ(v4, (Vector4{quad(0, 4), quad(1, 5), quad(2, 6), quad(3, 7)}));
  const engine::Color color =
      Easing::Ease(EaseTypes::QuadIn, engine::Color{0, 0, 1, 1}, engine::Color{1, 0.5f, 0, 0}, t, nullptr);
  // `QuadIn` at half time has covered a quarter of the way: 0 to 0.5 gives 0.125, and 1 to 0 gives
  // 0.75.
  EXPECT_EQ(color, (engine::Color{0.25f, 0.125f, 0.75f, 0.75f}));
  const engine::Rect rect =
      Easing::Ease(EaseTypes::QuadIn, engine::Rect{0, 0, 10, 20}, engine::Rect{4, -4, 30, 20}, t, nullptr);
  EXPECT_FLOAT_EQ(rect.x, 1.f);
  EXPECT_FLOAT_EQ(rect.y, -1.f);
  EXPECT_FLOAT_EQ(rect.width, 15.f);
  EXPECT_FLOAT_EQ(rect.height, 20.f);
  const RectOffset offset =
      Easing::Ease(EaseTypes::Linear, RectOffset{0, 10, -10, 3}, RectOffset{10, 0, 10, 4}, 0.55f, nullptr);
  // The fields are whole numbers and each is cut on its own: 5.5 to 5, 4.5 to 4, 3.55 to 3, while
  // -10 + 11 is exactly 1.
  EXPECT_EQ(offset, (RectOffset{5, 4, 1, 3}));
}

TEST(EasingKinds, DoubleColorEasesBothColoursAndRefusesOtherIndices) {
  const DoubleColor from({0, 0, 0, 1}, {1, 1, 1, 1});
  const DoubleColor to({1, 0, 0, 1}, {0, 0, 1, 0});
  const DoubleColor mid = Easing::Ease(EaseTypes::QuadIn, from, to, 0.5f, nullptr);
  EXPECT_EQ(mid.First(), (engine::Color{0.25f, 0, 0, 1}));
  EXPECT_EQ(mid.Second(), (engine::Color{0.75f, 0.75f, 1, 0.75f}));
  EXPECT_EQ(mid[0], mid.First());
  EXPECT_EQ(mid[1], mid.Second());
  // The index is checked at both sides, so a bad one throws instead of reading beyond the pair.
  EXPECT_THROW((void)mid[2], std::out_of_range);
  EXPECT_THROW((void)mid[-1], std::out_of_range);
  // The generic entry point dispatches the pair too.
  EXPECT_EQ(Easing::Ease<DoubleColor>(EaseTypes::QuadIn, from, to, 0.5f, nullptr, RotationModes::Fast), mid);
}

TEST(EasingKinds, AKindWithoutARuleGivesItsEmptyValue) {
  // The explicit template argument picks the generic entry point. A type it has no rule for yields
  // a default value, neither the start nor the end.
  EXPECT_EQ(Easing::Ease<std::string>(EaseTypes::Linear, "a", "b", 0.5f, nullptr, RotationModes::Fast), "");
  EXPECT_EQ(Easing::Ease<std::shared_ptr<int>>(EaseTypes::Linear, std::make_shared<int>(1), std::make_shared<int>(2),
                                               0.5f, nullptr, RotationModes::Fast),
            nullptr);
}

class CustomCurve : public ::testing::Test {
 protected:
  // Constant curves ignore the time they are asked for, so a result can come only from the curve's
  // value.
  AnimationCurve beyondEnd = AnimationCurve::Constant(1.5f);
  AnimationCurve halfWay = AnimationCurve::Constant(0.5f);
};

TEST_F(CustomCurve, ACurveBeyondOneStopsEveryKindAtTheEndValue) {
  const auto c = EaseTypes::Custom;
  // 1.5 of the way from 2 to 6 would be 8; the result stops at 6. A custom curve therefore cannot
  // overshoot its end, unlike `BackOut`.
  EXPECT_EQ(Easing::Ease(c, 2.f, 6.f, 0.3f, &beyondEnd), 6.f);
  EXPECT_EQ(Easing::Ease(c, 2, 6, 0.3f, &beyondEnd), 6);
  EXPECT_EQ(Easing::Ease(c, engine::Vector2{0, 1}, engine::Vector2{4, 5}, 0.3f, &beyondEnd), (engine::Vector2{4, 5}));
  EXPECT_EQ(Easing::Ease(c, engine::Vector3{0, 1, 2}, engine::Vector3{4, 5, 6}, 0.3f, &beyondEnd),
            (engine::Vector3{4, 5, 6}));
  EXPECT_EQ(Easing::Ease(c, Vector4{0, 1, 2, 3}, Vector4{4, 5, 6, 7}, 0.3f, &beyondEnd), (Vector4{4, 5, 6, 7}));
  EXPECT_EQ(Easing::Ease(c, engine::Color{0, 0, 0, 0}, engine::Color{1, 0.5f, 0.25f, 1}, 0.3f, &beyondEnd),
            (engine::Color{1, 0.5f, 0.25f, 1}));
  const engine::Rect rect = Easing::Ease(c, engine::Rect{0, 0, 1, 1}, engine::Rect{2, 3, 4, 5}, 0.3f, &beyondEnd);
  EXPECT_EQ(rect.x, 2.f);
  EXPECT_EQ(rect.y, 3.f);
  EXPECT_EQ(rect.width, 4.f);
  EXPECT_EQ(rect.height, 5.f);
  const Quaternion to = Quaternion::AroundZ(90.f);
  const Quaternion q = Easing::Ease(c, Quaternion::identity(), to, 0.3f, &beyondEnd, RotationModes::Around360);
  // Compared by component with a small tolerance, as this mode goes through angles and back and
  // can lose the last digits.
  EXPECT_NEAR(q.z, to.z, 1e-6f);
  EXPECT_NEAR(q.w, to.w, 1e-6f);
}

TEST_F(CustomCurve, TheCurveValueNotTheTimeDecides) {
  EXPECT_FLOAT_EQ(Easing::Ease(EaseTypes::Custom, 0.f, 10.f, 0.9f, &halfWay), 5.f);
  // Half of 9 is 4.5, cut to 4, so whole numbers are truncated on the curve path too.
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 0, 9, 0.9f, &halfWay), 4);
  const Quaternion q = Easing::Ease(EaseTypes::Custom, Quaternion::identity(), Quaternion::AroundZ(90.f), 0.1f,
                                    &halfWay, RotationModes::Fast);
  EXPECT_NEAR(q.eulerAngles().z, 45.f, 1e-3f);
  // Although the mode is `Fast`, the rotation read from a curve has unit length. Averaging the
  // components of these two rotations would leave it near 0.92.
  EXPECT_NEAR(q.Length(), 1.f, 1e-6f);
}

TEST_F(CustomCurve, WithoutACurveNumbersJumpToTheEndAndTheOtherKindsMoveLinearly) {
  // Numbers treat a missing curve as finished, even at time 0.1. The kinds below use the time
  // itself, so a quarter of the way gives 1 of 4, 2 of 8 and 25 of 100 degrees.
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2.f, 6.f, 0.1f, nullptr), 6.f);
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2, 6, 0.1f, nullptr), 6);
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, engine::Vector2{0, 0}, engine::Vector2{4, 8}, 0.25f, nullptr),
            (engine::Vector2{1, 2}));
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1}, 0.25f, nullptr),
            (engine::Color{0.25f, 0.25f, 0.25f, 0.25f}));
  const Quaternion q = Easing::Ease(EaseTypes::Custom, Quaternion::AroundZ(0.f), Quaternion::AroundZ(100.f), 0.25f,
                                    nullptr, RotationModes::Around360);
  EXPECT_NEAR(q.eulerAngles().z, 25.f, 1e-3f);
}

TEST(EasingRotations, Around360TakesTheLongWayFrom350To10Degrees) {
  const Quaternion from = Quaternion::AroundZ(350.f);
  const Quaternion to = Quaternion::AroundZ(10.f);
  // The angles are eased as plain numbers, so half way is (350 + 10) / 2 = 180. The short way
  // would cross 0 and cover only 20 degrees.
  const Quaternion mid = Easing::Ease(EaseTypes::Linear, from, to, 0.5f, nullptr, RotationModes::Around360);
  const engine::Vector3 angles = mid.eulerAngles();
  EXPECT_NEAR(angles.z, 180.f, 1e-3f);
  EXPECT_NEAR(angles.x, 0.f, 1e-3f);
  EXPECT_NEAR(angles.y, 0.f, 1e-3f);
  EXPECT_NEAR(mid.Length(), 1.f, 1e-5f);
}

TEST(EasingRotations, FastEasesComponentsAndLeavesTheResultUnnormalised) {
  const Quaternion from = Quaternion::AroundZ(350.f);
  const Quaternion to = Quaternion::AroundZ(10.f);
  const Quaternion mid = Easing::Ease(EaseTypes::Linear, from, to, 0.5f, nullptr, RotationModes::Fast);
  EXPECT_FLOAT_EQ(mid.w, (from.w + to.w) / 2);
  EXPECT_FLOAT_EQ(mid.z, (from.z + to.z) / 2);
  // The two rotations have w near -1 and +1 and the same small z, so the average cancels w and
  // leaves a length of about 0.09. Such a result is not a usable rotation until it is normalised.
  EXPECT_LT(mid.Length(), 0.5f);
  // Get is the same plain equation.
  EXPECT_EQ(Easing::Get(EaseTypes::Linear, from, to, 0.5f, RotationModes::Fast), mid);
}

TEST(EasingRotations, EulerAnglesRoundTrip) {
  // 350 and 270 must come back as they are and not as -10 and -90, although both forms describe
  // the same rotation.
  for (const engine::Vector3 angles :
       {engine::Vector3{10, 20, 30}, engine::Vector3{350, 0, 0}, engine::Vector3{0, 45, 270}}) {
    SCOPED_TRACE(std::to_string(angles.x) + "," + std::to_string(angles.y) + "," + std::to_string(angles.z));
    const engine::Vector3 back = Quaternion::Euler(angles).eulerAngles();
    EXPECT_NEAR(back.x, angles.x, 1e-3f);
    EXPECT_NEAR(back.y, angles.y, 1e-3f);
    EXPECT_NEAR(back.z, angles.z, 1e-3f);
  }
}

TEST(EasingGet, CustomActsAsLinear) {
  // Differs from `Ease` with a null curve, where a number jumps straight to its end: here 8 × 0.25
  // = 2.
  EXPECT_FLOAT_EQ(Easing::Get(EaseTypes::Custom, 0.f, 8.f, 0.25f), 2.f);
  EXPECT_EQ(Easing::Get(EaseTypes::Custom, engine::Vector3{0, 0, 0}, engine::Vector3{4, 8, 12}, 0.25f),
            (engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace zarnith
