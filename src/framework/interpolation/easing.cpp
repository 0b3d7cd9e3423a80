/*
 * Turns a start value, an end value and a normalised time into an eased value. The `Ease`
 * overloads deal with authored curves first and pass the remaining cases to `Get` or straight to
 * `Equation`, which eases one float. `Equation` splits the ease type into a family and a form and
 * calls the form with the family as a function pointer. The forms hold the range guards, so the
 * family functions rely on being called through them. No state is kept between calls.
 */
#include "framework/interpolation/easing.h"

#include <cmath>
#include <limits>

namespace zarnith {
namespace {
using Form = float (*)(Easing::Function, float, float, float, float);

// Indexed by `Equation` with the family number, so the order must match the blocks of four in
// `EaseTypes`.
constexpr Easing::Function kFamilies[] = {&Easing::Quad, &Easing::Cubic, &Easing::Quart, &Easing::Quint,
                                          &Easing::Sine, &Easing::Expo,  &Easing::Circ,  &Easing::Elastic,
                                          &Easing::Back, &Easing::Bounce};
// Same order as the four forms inside a block of `EaseTypes`.
constexpr Form kForms[] = {&Easing::In, &Easing::Out, &Easing::InOut, &Easing::OutIn};

// The quarter-parabola bounce: tops at 1/2.75, 2/2.75 and 2.5/2.75.
float BounceCurve(float a) {
  // The pieces meet at 1 on their borders, and each later one dips less deeply: to 0.75, 0.9375
  // and 0.984375. For a = 0.5, s is about -0.0455 and the result about 0.7656.
  if (a < 0.36363637f) return 7.5625f * a * a;
  if (a < 0.72727275f) {
    const float s = a - 0.54545456f;
    return 7.5625f * s * s + 0.75f;
  }
  if (a < 0.90909094f) {
    const float s = a - 0.8181818f;
    return 7.5625f * s * s + 0.9375f;
  }
  const float s = a - 0.95454544f;
  return 7.5625f * s * s + 0.984375f;
}

// Clamps the share, so an authored curve that leaves 0 to 1 cannot push the value past either end.
float LerpClamped(float a, float b, float k) { return a + (b - a) * engine::Clamp01(k); }

// Rounds toward zero; values beyond the integer range stop at its ends instead of being
// undefined.
std::int32_t Truncate(float value) {
  constexpr float kMax = 2147483520.f;  // the largest float below 2^31
  // Written as a negated comparison so that NaN is caught here too and gives the minimum.
  if (!(value > -2147483648.f)) return std::numeric_limits<std::int32_t>::min();
  if (value > kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

bool IsCustomWithCurve(EaseTypes type, const AnimationCurve* motion) { return type == EaseTypes::Custom && motion; }

// The type the component-wise kinds use: a curve-less Custom moves them linearly.
EaseTypes ComponentType(EaseTypes type) { return type == EaseTypes::Custom ? EaseTypes::Linear : type; }
}  // namespace

// Runs the form with a duration of 1. `CubicInOut` is 8, so the index is 6: 6 % 4 = 2 picks InOut
// and 6 / 4 = 1 picks Cubic.
float Easing::Equation(EaseTypes type, float from, float to, float time) {
  const float change = to - from;
  const auto value = static_cast<std::int32_t>(type);
  if (value < 2 || value > 41) return In(&Easing::Linear, time, from, change, 1.f);
  const std::int32_t index = value - 2;
  return kForms[index % 4](kFamilies[index / 4], time, from, change, 1.f);
}

float Easing::Linear(float t, float d) { return t / d; }

float Easing::Quad(float t, float d) {
  const float u = t / d;
  return u * u;
}

float Easing::Cubic(float t, float d) {
  const float u = t / d;
  return u * u * u;
}

float Easing::Quart(float t, float d) {
  const float u = t / d;
  return u * u * u * u;
}

float Easing::Quint(float t, float d) {
  const float u = t / d;
  return u * u * u * u * u;
}

float Easing::Sine(float t, float d) {
  const float u = t / d;
  return 1.f - std::cos(u * 1.5707964f);
}

// At t = 0 this is 2^-10, about 0.001, and not 0; the forms' guard for t ≤ 0 is what makes a pass
// begin exactly at its start value.
float Easing::Expo(float t, float d) {
  const float u = t / d;
  return std::pow(2.f, 10.f * (u - 1.f));
}

// Needs t no greater than d, since a larger one makes the root's argument negative and the result
// NaN. The forms ensure that.
float Easing::Circ(float t, float d) {
  const float u = t / d;
  return -(std::sqrt(1.f - u * u) - 1.f);
}

// The shift s is a quarter period, so at t = d the sine is -1 and the share comes out as 1.
float Easing::Elastic(float t, float d) {
  const float v = t / d - 1.f;
  const float p = 0.3f * d;
  const float s = p * 0.25f;
  return -std::pow(2.f, 10.f * v) * std::sin((v * d - s) * 6.2831855f / p);
}

// Negative until u is about 0.63, so the value first backs away from its target: at u = 0.5 the
// share is about -0.088.
float Easing::Back(float t, float d) {
  const float u = t / d;
  return u * u * (2.70158f * u - 1.70158f);
}

// `BounceCurve` describes the landing, an out shape, so time and value are both mirrored to get
// the in form.
float Easing::Bounce(float t, float d) { return 1.f - BounceCurve((d - t) / d); }

float Easing::In(Function f, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  if (t <= 0.f) return b;
  return b + c * f(t, d);
}

// Plays the family backwards from the end value. Quad from 0 to 1 at t = 0.25 gives 1 - 0.75² =
// 0.4375.
float Easing::Out(Function f, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  if (t <= 0.f) return b;
  return (b + c) - c * f(d - t, d);
}

// Each half covers half the change at double speed. Quad from 0 to 1 gives 0.125 at t = 0.25 and
// 0.875 at t = 0.75.
float Easing::InOut(Function f, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  if (t <= 0.f) return b;
  const float h = c * 0.5f;
  if (t < d * 0.5f) return In(f, t * 2.f, b, h, d);
  return Out(f, t * 2.f - d, b + h, h, d);
}

// The halves of `InOut` swapped, so the motion is slowest around the middle. Quad from 0 to 1
// gives 0.375 at t = 0.25 and 0.625 at t = 0.75.
float Easing::OutIn(Function f, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  if (t <= 0.f) return b;
  const float h = c * 0.5f;
  if (t < d * 0.5f) return Out(f, t * 2.f, b, h, d);
  return In(f, t * 2.f - d, b + h, h, d);
}

float Easing::Ease(EaseTypes type, float from, float to, float time, const AnimationCurve* motion) {
  if (type == EaseTypes::Custom) return motion ? LerpClamped(from, to, motion->Evaluate(time)) : to;
  return Equation(type, from, to, time);
}

std::int32_t Easing::Ease(EaseTypes type, std::int32_t from, std::int32_t to, float time,
                          const AnimationCurve* motion) {
  // Returns the integer itself, without the trip through float below, which cannot hold every
  // integer beyond 2^24 exactly.
  if (type == EaseTypes::Custom && !motion) return to;
  return Truncate(Ease(type, static_cast<float>(from), static_cast<float>(to), time, motion));
}

engine::Vector2 Easing::Ease(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float time,
                             const AnimationCurve* motion) {
  // The curve is evaluated once and its share used for all components, so they stay in step. The
  // other component-wise overloads follow the same pattern.
  if (IsCustomWithCurve(type, motion)) {
    const float k = motion->Evaluate(time);
    return {LerpClamped(from.x, to.x, k), LerpClamped(from.y, to.y, k)};
  }
  return Get(ComponentType(type), from, to, time);
}

engine::Vector3 Easing::Ease(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float time,
                             const AnimationCurve* motion) {
  if (IsCustomWithCurve(type, motion)) {
    const float k = motion->Evaluate(time);
    return {LerpClamped(from.x, to.x, k), LerpClamped(from.y, to.y, k), LerpClamped(from.z, to.z, k)};
  }
  return Get(ComponentType(type), from, to, time);
}

Vector4 Easing::Ease(EaseTypes type, Vector4 from, Vector4 to, float time, const AnimationCurve* motion) {
  if (IsCustomWithCurve(type, motion)) {
    const float k = motion->Evaluate(time);
    return {LerpClamped(from.x, to.x, k), LerpClamped(from.y, to.y, k), LerpClamped(from.z, to.z, k),
            LerpClamped(from.w, to.w, k)};
  }
  return Get(ComponentType(type), from, to, time);
}

engine::Color Easing::Ease(EaseTypes type, engine::Color from, engine::Color to, float time,
                           const AnimationCurve* motion) {
  if (IsCustomWithCurve(type, motion)) {
    const float k = motion->Evaluate(time);
    return {LerpClamped(from.r, to.r, k), LerpClamped(from.g, to.g, k), LerpClamped(from.b, to.b, k),
            LerpClamped(from.a, to.a, k)};
  }
  return Get(ComponentType(type), from, to, time);
}

engine::Rect Easing::Ease(EaseTypes type, engine::Rect from, engine::Rect to, float time,
                          const AnimationCurve* motion) {
  if (IsCustomWithCurve(type, motion)) {
    const float k = motion->Evaluate(time);
    return {LerpClamped(from.x, to.x, k), LerpClamped(from.y, to.y, k), LerpClamped(from.width, to.width, k),
            LerpClamped(from.height, to.height, k)};
  }
  return Get(ComponentType(type), from, to, time);
}

// Going through the integer overload means that a `Custom` without a curve makes the sides jump to
// the end instead of moving linearly.
RectOffset Easing::Ease(EaseTypes type, RectOffset from, RectOffset to, float time, const AnimationCurve* motion) {
  return {Ease(type, from.left, to.left, time, motion), Ease(type, from.right, to.right, time, motion),
          Ease(type, from.top, to.top, time, motion), Ease(type, from.bottom, to.bottom, time, motion)};
}

// Both halves go through the colour overload, so here a `Custom` without a curve fades linearly.
DoubleColor Easing::Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to, float time,
                         const AnimationCurve* motion) {
  return {Ease(type, from.First(), to.First(), time, motion), Ease(type, from.Second(), to.Second(), time, motion)};
}

Quaternion Easing::Ease(EaseTypes type, const Quaternion& from, const Quaternion& to, float time,
                        const AnimationCurve* motion, RotationModes mode) {
  // With an authored curve `mode` has no effect.
  if (IsCustomWithCurve(type, motion)) return Quaternion::Lerp(from, to, motion->Evaluate(time));
  return Get(ComponentType(type), from, to, time, mode);
}

float Easing::Get(EaseTypes type, float from, float to, float t) { return Equation(type, from, to, t); }

engine::Vector2 Easing::Get(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float t) {
  return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t)};
}

engine::Vector3 Easing::Get(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float t) {
  return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t)};
}

Vector4 Easing::Get(EaseTypes type, Vector4 from, Vector4 to, float t) {
  return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t),
          Equation(type, from.w, to.w, t)};
}

engine::Color Easing::Get(EaseTypes type, engine::Color from, engine::Color to, float t) {
  return {Equation(type, from.r, to.r, t), Equation(type, from.g, to.g, t), Equation(type, from.b, to.b, t),
          Equation(type, from.a, to.a, t)};
}

engine::Rect Easing::Get(EaseTypes type, engine::Rect from, engine::Rect to, float t) {
  return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.width, to.width, t),
          Equation(type, from.height, to.height, t)};
}

Quaternion Easing::Get(EaseTypes type, const Quaternion& from, const Quaternion& to, float t, RotationModes mode) {
  // The three angles are eased as plain numbers, with no wrap at a full turn: if an axis reads 350
  // and 10, linear easing passes 180 halfway, not 0.
  if (mode == RotationModes::Around360) {
    const engine::Vector3 a = from.eulerAngles();
    const engine::Vector3 b = to.eulerAngles();
    return Quaternion::Euler(Equation(type, a.x, b.x, t), Equation(type, a.y, b.y, t), Equation(type, a.z, b.z, t));
  }
  // Other modes ease the raw components independently, with no normalising step here.
  return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t),
          Equation(type, from.w, to.w, t)};
}

}  // namespace zarnith
