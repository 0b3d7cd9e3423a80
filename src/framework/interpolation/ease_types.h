#pragma once

#include <cstdint>

namespace zarnith {

/// The easing curves. From `QuadIn` on, a value is 2 + 4 × family + form, the families
/// being Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce (0 to 9) and the
/// forms In, Out, InOut, OutIn (0 to 3). `Custom` follows an authored curve.
enum class EaseTypes : std::int32_t {
  Linear = 0,
  Custom = 1,
  QuadIn = 2,
  QuadOut = 3,
  QuadInOut = 4,
  QuadOutIn = 5,
  CubicIn = 6,
  CubicOut = 7,
  CubicInOut = 8,
  CubicOutIn = 9,
  QuartIn = 10,
  QuartOut = 11,
  QuartInOut = 12,
  QuartOutIn = 13,
  QuintIn = 14,
  QuintOut = 15,
  QuintInOut = 16,
  QuintOutIn = 17,
  SineIn = 18,
  SineOut = 19,
  SineInOut = 20,
  SineOutIn = 21,
  ExpoIn = 22,
  ExpoOut = 23,
  ExpoInOut = 24,
  ExpoOutIn = 25,
  CircIn = 26,
  CircOut = 27,
  CircInOut = 28,
  CircOutIn = 29,
  ElasticIn = 30,
  ElasticOut = 31,
  ElasticInOut = 32,
  ElasticOutIn = 33,
  BackIn = 34,
  BackOut = 35,
  BackInOut = 36,
  BackOutIn = 37,
  BounceIn = 38,
  BounceOut = 39,
  BounceInOut = 40,
  BounceOutIn = 41,
};

}  // namespace zarnith
