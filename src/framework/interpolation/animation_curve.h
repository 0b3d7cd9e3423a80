#pragma once

#include <memory>
#include <vector>

namespace zarnith {

/// One point of an authored curve.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
};

/// An authored curve from time to value: the key frames joined by straight segments. Before
/// the first key and after the last one the curve stays at that key's value; a curve
/// without keys gives 0. The ease type `Custom` follows such a curve.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight curve from (0, 0) to (1, 1).
  [[nodiscard]] static AnimationCurve Linear() { return AnimationCurve({{0.f, 0.f}, {1.f, 1.f}}); }
  /// A flat curve at this value.
  [[nodiscard]] static AnimationCurve Constant(float value) { return AnimationCurve({{0.f, value}}); }

  [[nodiscard]] float Evaluate(float time) const;
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

/// How interpolations refer to an authored curve; null means none.
using AnimationCurvePtr = std::shared_ptr<const AnimationCurve>;

}  // namespace zarnith
