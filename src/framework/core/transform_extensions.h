#pragma once

#include "engine/core/transform.h"
#include "framework/core/extensions.h"

namespace zarnith {

/// Extension operations on the chain of an object's ancestors.
class TransformExtensions {
 public:
  /// Walks from the object's parent up to the root (the object itself excluded): true at
  /// the first ancestor that satisfies `predicate`, false when none does.
  template <class Predicate>
  [[nodiscard]] static bool TrueForAnyParent(const engine::Transform& transform, Predicate predicate) {
    for (engine::Transform* ancestor = transform.parent(); ancestor; ancestor = ancestor->parent()) {
      if (predicate(*ancestor)) return true;
    }
    return false;
  }

  /// True when every ancestor satisfies `predicate`, and for an object without a parent.
  template <class Predicate>
  [[nodiscard]] static bool TrueForAllParent(const engine::Transform& transform, Predicate predicate) {
    return !TrueForAnyParent(transform, Extensions::Not(std::move(predicate)));
  }
};

}  // namespace zarnith
