/*
 * Turns a tween's progress into the eased share of the way by the formula of the chosen curve.
 * Evaluate clamps the progress, answers both ends directly and switches on the curve for what lies
 * between; OutBounce, made of several arcs, has its own function. Nothing is stored between calls.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The overshoot of the Back curves (about 10 % past the target) and its eased-in-out form.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas, each shifted to its own lowest point. At t = 0.5 the second applies: t becomes
// about -0.045 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  // Both ends are exact for every curve, so a finished tween lands on its target and an
  // exponential curve does not stop a hair short of it.
  if (t == 0.f) return 0.f;
  // The OutExpo formula alone would give 1 - 2^-10 here, about 0.999.
  if (t == 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
    case Ease::InExpo: return std::exp2(10.f * t - 10.f);
    case Ease::InOutExpo:
      // The halves meet at t = 0.5, where both formulas give 0.5.
      return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
    case Ease::OutBack: {
      const float u = t - 1.f;
      // u runs from -1 to 0. Halfway, the result is 1 - 0.338 + 0.425, about 1.088, already past
      // the target.
      return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    // OutBack mirrored: halfway it is at about -0.088, behind the start.
    case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.f * t;
        return u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f;
      }
      const float u = 2.f * t - 2.f;
      return (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f) / 2.f;
    }
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.f * t * t;
      const float u = -2.f * t + 2.f;
      return 1.f - u * u / 2.f;
    }
    case Ease::OutCubic: {
      const float u = 1.f - t;
      return 1.f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      const float u = -2.f * t + 2.f;
      return 1.f - u * u * u / 2.f;
    }
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    // A sine around 1 that fades as t grows: at t = 0.15 the sine is 1 and the value about 1.354,
    // its early overshoot.
    case Ease::OutElastic: return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
    case Ease::OutBounce: return OutBounce(t);
  }
  // Reached only by a value outside the enum, which then runs as linear.
  return t;
}

}  // namespace engine
