#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/math.h"
#include "framework/core/quaternion.h"
#include "framework/core/rect_offset.h"
#include "framework/core/vector4.h"
#include "framework/interpolation/animation_curve.h"
#include "framework/interpolation/double_color.h"
#include "framework/interpolation/ease_types.h"
#include "framework/interpolation/rotation_modes.h"

namespace zarnith {

/// Robert Penner's easing equations over a normalised time (0 at the start of a pass, 1 at
/// its end), in 32-bit float arithmetic. Each family is given by its in form; the Out, InOut
/// and OutIn forms are derived from it by the same composition rules for every family. All
/// operations are pure.
class Easing {
 public:
  /// A family's in form: the share of the change reached at time t of a pass of length d.
  using Function = float (*)(float t, float d);

  /// from + eased share of (to − from) at `time`. Values outside 2..41 (Linear, Custom and
  /// undefined ones) ease linearly.
  [[nodiscard]] static float Equation(EaseTypes type, float from, float to, float time);

  /// The families' in forms, with u = t / d: u, u², u³, u⁴, u⁵, 1 − cos(u·π/2),
  /// 2^(10(u − 1)), 1 − √(1 − u²), the elastic swing (period 0.3 d, amplitude the change),
  /// the back overshoot (1.70158) and the quarter-parabola bounce.
  [[nodiscard]] static float Linear(float t, float d);
  [[nodiscard]] static float Quad(float t, float d);
  [[nodiscard]] static float Cubic(float t, float d);
  [[nodiscard]] static float Quart(float t, float d);
  [[nodiscard]] static float Quint(float t, float d);
  [[nodiscard]] static float Sine(float t, float d);
  [[nodiscard]] static float Expo(float t, float d);
  [[nodiscard]] static float Circ(float t, float d);
  [[nodiscard]] static float Elastic(float t, float d);
  [[nodiscard]] static float Back(float t, float d);
  [[nodiscard]] static float Bounce(float t, float d);

  /// The forms: f the family, t the time, b the begin value, c the change, d the duration.
  /// Each gives b + c from t ≥ d on and b up to t ≤ 0.
  [[nodiscard]] static float In(Function f, float t, float b, float c, float d);
  [[nodiscard]] static float Out(Function f, float t, float b, float c, float d);
  [[nodiscard]] static float InOut(Function f, float t, float b, float c, float d);
  [[nodiscard]] static float OutIn(Function f, float t, float b, float c, float d);

  /// Eases one value kind. With `Custom`, `motion` (the authored curve, or null) decides:
  /// with a curve the value is the clamped lerp at the curve's value; without one a float or
  /// integer jumps to `to` and the other kinds move linearly.
  [[nodiscard]] static float Ease(EaseTypes type, float from, float to, float time, const AnimationCurve* motion);
  /// As the float rule, truncated toward zero.
  [[nodiscard]] static std::int32_t Ease(EaseTypes type, std::int32_t from, std::int32_t to, float time,
                                         const AnimationCurve* motion);
  [[nodiscard]] static engine::Vector2 Ease(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float time,
                                            const AnimationCurve* motion);
  [[nodiscard]] static engine::Vector3 Ease(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float time,
                                            const AnimationCurve* motion);
  [[nodiscard]] static Vector4 Ease(EaseTypes type, Vector4 from, Vector4 to, float time, const AnimationCurve* motion);
  [[nodiscard]] static engine::Color Ease(EaseTypes type, engine::Color from, engine::Color to, float time,
                                          const AnimationCurve* motion);
  [[nodiscard]] static engine::Rect Ease(EaseTypes type, engine::Rect from, engine::Rect to, float time,
                                         const AnimationCurve* motion);
  /// Each side eased by the integer rule.
  [[nodiscard]] static RectOffset Ease(EaseTypes type, RectOffset from, RectOffset to, float time,
                                       const AnimationCurve* motion);
  /// Each colour of the pair eased by the colour rule.
  [[nodiscard]] static DoubleColor Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to, float time,
                                        const AnimationCurve* motion);
  /// Rotations: with `Custom` and a curve, the normalised lerp along the shorter arc;
  /// otherwise by `mode` (see RotationModes).
  [[nodiscard]] static Quaternion Ease(EaseTypes type, const Quaternion& from, const Quaternion& to, float time,
                                       const AnimationCurve* motion, RotationModes mode);

  /// The entry point of interpolations: dispatches on the value kind; a kind without a rule
  /// gives its empty value.
  template <class T>
  [[nodiscard]] static T Ease(EaseTypes type, const T& from, const T& to, float time, const AnimationCurve* motion,
                              RotationModes rotationMode) {
    if constexpr (std::is_same_v<T, Quaternion>) {
      return Ease(type, from, to, time, motion, rotationMode);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> ||
                         std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                         std::is_same_v<T, Vector4> || std::is_same_v<T, engine::Color> ||
                         std::is_same_v<T, engine::Rect> || std::is_same_v<T, RectOffset> ||
                         std::is_same_v<T, DoubleColor>) {
      return Ease(type, from, to, time, motion);
    } else {
      return T{};
    }
  }

  /// The plain equation on each component, `Custom` acting as `Linear`.
  [[nodiscard]] static float Get(EaseTypes type, float from, float to, float t);
  [[nodiscard]] static engine::Vector2 Get(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float t);
  [[nodiscard]] static engine::Vector3 Get(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float t);
  [[nodiscard]] static Vector4 Get(EaseTypes type, Vector4 from, Vector4 to, float t);
  [[nodiscard]] static engine::Color Get(EaseTypes type, engine::Color from, engine::Color to, float t);
  [[nodiscard]] static engine::Rect Get(EaseTypes type, engine::Rect from, engine::Rect to, float t);
  [[nodiscard]] static Quaternion Get(EaseTypes type, const Quaternion& from, const Quaternion& to, float t,
                                      RotationModes mode);
};

}  // namespace zarnith
