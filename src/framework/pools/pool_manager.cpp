/*
 * Routes each pop and push by tag to one ObjectPooler in a map, making the pooler when a template
 * or pushed object is at hand to copy. The static calls go through Instance() and do nothing
 * without a manager. Overloads with a position turn it into an init action, so placement happens
 * before activation. Poolers are never erased from the map here, which keeps currentPool_ valid
 * across clears.
 */
#include "framework/pools/pool_manager.h"

#include "engine/core/transform.h"
#include "framework/core/debugger.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
constexpr int kInitialCapacity = 10;
// The key of the manager's subscription to scene changes.
const int kSceneChangedSubscription = 0;

// The world rotation of an object about z: its own and its ancestors' turns summed.
float WorldRotation(const engine::GameObject* object) {
  // Sums up the parent chain: 30° under a parent at 45° gives 75°, and null gives 0.
  float degrees = 0.f;
  for (; object; object = object->parent()) degrees += object->transform().localRotation();
  return degrees;
}
}  // namespace

void PoolManager::Awake() {
  // The key is a file-wide constant, not the manager, so a second Awake replaces the subscription
  // instead of adding another. The handler captures nothing and finds the manager when it runs.
  Zarnith::onSceneChanged.Remove(&kSceneChangedSubscription);
  Zarnith::onSceneChanged.Add(&kSceneChangedSubscription, [] { ClearAllPools(); });
}

void PoolManager::OnDestroy() {
  // A surplus manager destroyed while another one is registered must leave the subscription alone.
  if (_instance.get() == this || !_instance) Zarnith::onSceneChanged.Remove(&kSceneChangedSubscription);
}

std::string PoolManager::TagOf(const std::string& name) {
  // Searching from the end keeps underscores inside the template's name: "Big_Bullet_[7]" gives
  // "Big_Bullet".
  const std::size_t underscore = name.rfind('_');
  if (!name.empty() && name.back() == ']' && underscore != std::string::npos) return name.substr(0, underscore);
  return name;
}

ObjectPooler* PoolManager::FindOrMake(const std::string& tag, const engine::GameObject& templateObject) {
  auto found = poolers_.find(tag);
  // An existing pool wins whatever the template, so two templates of the same name share copies of
  // the first. This lookup must also precede CreatePool, which would clear a pool already under
  // the tag.
  if (found != poolers_.end()) return found->second.get();
  CreatePool(tag, std::make_unique<ObjectPooler>(tag, templateObject, kInitialCapacity));
  return poolers_.at(tag).get();
}

PoolManager::InitAction PoolManager::Placement(engine::Vector3 position, Quaternion rotation, Space space) {
  // The drawing plane turns about z only, so the rotation's z angle is what applies.
  const float degrees = rotation.eulerAngles().z;
  // Captured by value, since the action runs later, inside the pooler's Pop.
  return [position, degrees, space](engine::GameObject* object) {
    if (!object) return;
    engine::Transform& transform = object->transform();
    if (space == Space::Self) {
      transform.SetLocalPosition(position);
      transform.SetLocalRotation(degrees);
    } else {
      transform.SetPosition(position);
      // Only a local rotation is set here, so the parent's world turn is taken off: 90° wanted
      // under a parent at 30° gives 60° local.
      transform.SetLocalRotation(degrees - WorldRotation(object->parent()));
    }
  };
}

engine::GameObject* PoolManager::Pop(const engine::GameObject& templateObject, const InitAction& onInit) {
  PoolManager* manager = Instance();
  if (!manager) return nullptr;
  ObjectPooler* pooler = manager->FindOrMake(templateObject.name, templateObject);
  manager->currentPool_ = pooler;
  return pooler->Pop(onInit);
}

engine::GameObject* PoolManager::Pop(const engine::GameObject& templateObject, engine::Vector3 position,
                                     Quaternion rotation, Space space) {
  return Pop(templateObject, Placement(position, rotation, space));
}

engine::GameObject* PoolManager::Pop(const engine::GameObject& templateObject) {
  return Pop(templateObject, engine::Vector3{}, Quaternion::identity(), Space::World);
}

engine::GameObject* PoolManager::Pop(const std::string& tag, const InitAction& onInit) {
  PoolManager* manager = Instance();
  if (!manager) return nullptr;
  ObjectPooler* pooler = manager->GetPool(tag);
  return pooler ? pooler->Pop(onInit) : nullptr;
}

engine::GameObject* PoolManager::Pop(const std::string& tag, engine::Vector3 position, Quaternion rotation,
                                     Space space) {
  return Pop(tag, Placement(position, rotation, space));
}

engine::GameObject* PoolManager::Pop(const std::string& tag) {
  return Pop(tag, engine::Vector3{}, Quaternion::identity(), Space::World);
}

void PoolManager::Push(const std::string& tag, engine::GameObject* target) {
  if (!target) return;
  PoolManager* manager = Instance();
  if (!manager) return;
  // A pool first met through a push copies the pushed object itself.
  ObjectPooler* pooler = manager->FindOrMake(tag, *target);
  manager->currentPool_ = pooler;
  pooler->Push(target);
}

void PoolManager::Push(engine::GameObject* target) {
  if (!target) return;
  // The name is read at this moment, so an object renamed after its Pop goes to the pool of its
  // new name.
  Push(TagOf(target->name), target);
}

void PoolManager::ResetPoolWithTag(const std::string& tag) {
  PoolManager* manager = Instance();
  if (!manager) return;
  if (ObjectPooler* pooler = manager->GetPool(tag)) pooler->Reset();
}

void PoolManager::ResetAllPools() {
  if (PoolManager* manager = Instance()) {
    for (auto& [tag, pooler] : manager->poolers_) pooler->Reset();
  }
}

void PoolManager::ClearAllPools() {
  if (PoolManager* manager = Instance()) {
    for (auto& [tag, pooler] : manager->poolers_) pooler->Clear();
  }
}

void PoolManager::CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> objectPool) {
  auto found = poolers_.find(tag);
  if (found != poolers_.end()) {
    // The registered pooler is emptied in place, so pointers to it obtained earlier still hold.
    found->second->Clear();
    return;
  }
  poolers_.emplace(tag, std::move(objectPool));
}

ObjectPooler* PoolManager::GetPool(const std::string& tag) {
  auto found = poolers_.find(tag);
  if (found == poolers_.end()) {
    Debugger::LogError("There is no pool with the tag {0}.", gameObject(), tag);
    // A failed lookup also resets the current pool, so it doesn't keep pointing at an earlier
    // result.
    currentPool_ = nullptr;
    return nullptr;
  }
  currentPool_ = found->second.get();
  return currentPool_;
}

}  // namespace zarnith
