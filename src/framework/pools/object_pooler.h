#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace zarnith {

/// Reusable copies of one template object. Copies live under the pool's own root object
/// (named "<name> Pool"), inactive while they wait; `Pop` hands out the most recently
/// returned one, making a new copy when none waits. The pooler does not own the copies: the
/// scene does, and `Clear` destroys them.
class ObjectPooler {
 public:
  /// Called with a copy before it is activated.
  using InitAction = std::function<void(engine::GameObject*)>;

  /// Makes the pool's root object and `initialCapacity` inactive copies of `templateObject`,
  /// which must be able to be copied (built from a recipe).
  ObjectPooler(const std::string& name, const engine::GameObject& templateObject, int initialCapacity);

  /// A new inactive copy named "<template>_[n]" (n counting the copies this pool made, from
  /// 1) under the pool's root, or at the top of the scene when that root is gone. The caller
  /// records it. Null when the template is gone or cannot be copied.
  engine::GameObject* CreateObject();
  /// The last copy pushed (a new one when none waits), initialised by `init` while still
  /// inactive, then activated.
  engine::GameObject* Pop(const InitAction& init = {});
  /// Deactivates `target` and makes it the next copy handed out. Any object is taken.
  void Push(engine::GameObject* target);
  /// Destroys every waiting object and every copy this pool made, and forgets them all; the
  /// pool's root object stays.
  void Clear();
  /// Takes every copy this pool made back (deactivated, in the order made); objects pushed
  /// from elsewhere are forgotten.
  void Reset();
  /// Sets the active flag of a present object; ignores null.
  static void SetActive(engine::GameObject* target, bool value);

  [[nodiscard]] const engine::GameObject* templateObject() const { return templateObject_.get(); }
  /// The pool's root object, or null once it is gone.
  [[nodiscard]] engine::GameObject* parent() const { return parent_.get(); }
  /// Objects waiting to be handed out.
  [[nodiscard]] int availableCount() const { return static_cast<int>(availableObjects_.size()); }
  /// Every copy this pool made, in order of making.
  [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& allObjects() const { return allObjects_; }

 private:
  engine::Ref<const engine::GameObject> templateObject_;
  engine::Ref<engine::GameObject> parent_;
  // Last in, first out: the back is the top.
  std::vector<engine::Ref<engine::GameObject>> availableObjects_;
  std::vector<engine::Ref<engine::GameObject>> allObjects_;
};

}  // namespace zarnith
