#pragma once

namespace engine {

/// An easing curve: how a tween's progress (0 at the start, 1 at the end) maps to the share of
/// the way from its start value to its end value. These are the usual Penner curves; the Back
/// and Elastic ones leave [0, 1] on the way, every curve starts at exactly 0 and ends at exactly 1.
enum class Ease {
  Linear,
  OutExpo,
  InExpo,
  InOutExpo,
  OutBack,
  InBack,
  InOutBack,
  OutQuad,
  InQuad,
  InOutQuad,
  OutCubic,
  InOutCubic,
  OutSine,
  InOutSine,
  OutElastic,
  OutBounce,
};

/// The curve's value at progress `t`; `t` is clamped to [0, 1] first.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine
