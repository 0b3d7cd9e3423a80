#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/core/quaternion.h"
#include "framework/core/singleton.h"
#include "framework/pools/object_pooler.h"
#include "framework/pools/space.h"

namespace zarnith {

/// The framework's pools by tag, a tag being a template's name. A pool is made on first use
/// with 10 copies and grows by one whenever it runs dry. Every pooled object is destroyed
/// after each scene change raised through the framework; the pools stay registered, empty.
class PoolManager : public Singleton<PoolManager> {
 public:
  using InitAction = ObjectPooler::InitAction;

  /// A copy from the pool of the template's name (made with 10 copies if missing), passed
  /// to `onInit` while still inactive, then activated.
  static engine::GameObject* Pop(const engine::GameObject& templateObject, const InitAction& onInit);
  /// As above, placed at `position` with `rotation` in world space or in its parent's space.
  static engine::GameObject* Pop(const engine::GameObject& templateObject, engine::Vector3 position,
                                 Quaternion rotation, Space space);
  /// As above at the world origin with no rotation.
  static engine::GameObject* Pop(const engine::GameObject& templateObject);
  /// The same from the pool registered under `tag`; null, with a logged error, when there is
  /// no such pool.
  static engine::GameObject* Pop(const std::string& tag, const InitAction& onInit);
  static engine::GameObject* Pop(const std::string& tag, engine::Vector3 position, Quaternion rotation, Space space);
  static engine::GameObject* Pop(const std::string& tag);

  /// Gives `target` back to the pool `tag`; without such a pool, one is made with 10 copies
  /// of `target` itself, and `target` joins it. Ignores null.
  static void Push(const std::string& tag, engine::GameObject* target);
  /// Gives `target` back to the pool its name points to: "Bullet_[7]" to "Bullet" (the part
  /// before the last "_" of a name ending with "]"), any other name to itself. Ignores null.
  static void Push(engine::GameObject* target);
  /// Takes every copy of the pool `tag` back; logs an error when there is no such pool.
  static void ResetPoolWithTag(const std::string& tag);
  /// Takes every copy of every pool back.
  static void ResetAllPools();
  /// Destroys every pooled object; the pools stay registered, empty.
  static void ClearAllPools();

  /// Registers `objectPool` under `tag`. When a pool is already registered there, that pool
  /// is cleared instead and `objectPool` is dropped.
  void CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> objectPool);
  /// The pool registered under `tag`; null, with an error naming the tag, when there is none.
  ObjectPooler* GetPool(const std::string& tag);
  /// The pool found by the last lookup.
  [[nodiscard]] ObjectPooler* currentPool() const { return currentPool_; }
  [[nodiscard]] const std::map<std::string, std::unique_ptr<ObjectPooler>>& poolers() const { return poolers_; }

  /// The tag a pushed object returns to, by its name.
  [[nodiscard]] static std::string TagOf(const std::string& name);

  /// Subscribes the clearing of every pool to the framework's scene changes, once.
  void Awake() override;
  /// Drops that subscription when the registered manager goes.
  void OnDestroy() override;

 private:
  ObjectPooler* FindOrMake(const std::string& tag, const engine::GameObject& templateObject);
  static InitAction Placement(engine::Vector3 position, Quaternion rotation, Space space);

  std::map<std::string, std::unique_ptr<ObjectPooler>> poolers_;
  ObjectPooler* currentPool_ = nullptr;
};

}  // namespace zarnith
