#pragma once

#include <functional>

namespace zarnith {

class Interpolable;

/// A callback of an interpolation; it receives the interpolation itself.
using InterpolableCallback = std::function<void(Interpolable&)>;

/// What every interpolation offers whatever its value kind.
class Interpolable {
 public:
  virtual ~Interpolable() = default;
  /// Starts the interpolation on the framework's host.
  virtual Interpolable& Start() = 0;
  /// Adds an action to run after every pass, after the actions added before it.
  virtual Interpolable& OnComplete(InterpolableCallback action) = 0;
};

}  // namespace zarnith
