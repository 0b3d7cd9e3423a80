#pragma once

namespace zarnith {

/// A range of floats, the value of an authored min–max field.
struct MinMax {
  float min = 0.f;
  float max = 0.f;
};

}  // namespace zarnith
