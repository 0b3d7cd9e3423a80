#pragma once

#include <memory>

#include "framework/interpolation/interpolation_base.h"

namespace zarnith {

/// What the manager needs of a pool whatever its kind.
class IInterpolationPool {
 public:
  virtual ~IInterpolationPool() = default;
  /// Forgets every interpolation and releases the memory the pool held.
  virtual void Clear() = 0;
  /// Takes back an interpolation of this pool's kind.
  virtual void PushAny(const std::shared_ptr<InterpolationBase>& interpolation) = 0;
};

}  // namespace zarnith
