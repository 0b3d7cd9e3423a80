#pragma once

#include <stdexcept>

#include "engine/core/math.h"

namespace zarnith {

/// Two colours that are eased together (a gradient's two ends, a pair of theme colours).
/// It can be eased with `Easing::Ease` but is not an interpolation kind.
class DoubleColor {
 public:
  DoubleColor() = default;
  DoubleColor(engine::Color firstColor, engine::Color secondColor) : first(firstColor), second(secondColor) {}

  [[nodiscard]] const engine::Color& First() const { return first; }
  void SetFirst(engine::Color value) { first = value; }
  [[nodiscard]] const engine::Color& Second() const { return second; }
  void SetSecond(engine::Color value) { second = value; }

  /// 0 gives the first colour, 1 the second; any other index throws std::out_of_range.
  [[nodiscard]] const engine::Color& operator[](int index) const {
    if (index == 0) return first;
    if (index == 1) return second;
    throw std::out_of_range("DoubleColor index must be 0 or 1");
  }

  bool operator==(const DoubleColor&) const = default;

 private:
  engine::Color first;
  engine::Color second;
};

}  // namespace zarnith
