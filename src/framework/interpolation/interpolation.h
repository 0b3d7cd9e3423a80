#pragma once

#include <functional>
#include <utility>

#include "framework/interpolation/easing.h"
#include "framework/interpolation/interpolation_base.h"

namespace zarnith {

/// An animation of a value of kind T from a start value to an end value over a duration in
/// seconds; each advanced frame hands the eased value to the setter. Get one from
/// `Zarnith::To` (pooled) and start it with `Start()`. Construct one directly only inside a
/// `std::shared_ptr` (`std::make_shared`), since the host shares it while it runs.
template <class T>
class Interpolation final : public InterpolationBase {
 public:
  using Setter = std::function<void(T)>;

  Interpolation(T from, T to, float duration, Setter setter) {
    mLastTimeScale = 1.f;
    Reset(std::move(from), std::move(to), duration, std::move(setter));
  }

  /// Puts every setting and callback back to its default and takes new values; the first
  /// argument is the start value.
  Interpolation& Reset(T getter, T to, float duration, Setter setter) {
    SetKind(typeid(T));
    ResetSettings(duration);
    mStartValue = std::move(getter);
    mEndValue = std::move(to);
    mSetter = std::move(setter);
    return *this;
  }

  /// Start value of the next pass.
  [[nodiscard]] const T& StartValue() const { return mStartValue; }
  /// End value of the next pass.
  [[nodiscard]] const T& EndValue() const { return mEndValue; }

  InterpolationBase& Reverse() override {
    std::swap(mStartValue, mEndValue);
    return *this;
  }

  InterpolationBase& Interpolate(float time) override {
    if (!mIsPlaying) return *this;
    mCurrentTime = mDuration * time;
    const AnimationCurve* curve = mEaseType == EaseTypes::Custom ? mCustomEase.get() : nullptr;
    if (mSetter) mSetter(Easing::Ease<T>(mEaseType, mStartValue, mEndValue, time, curve, mRotationMode));
    return *this;
  }

 private:
  T mStartValue{};
  T mEndValue{};
  Setter mSetter;
};

}  // namespace zarnith
