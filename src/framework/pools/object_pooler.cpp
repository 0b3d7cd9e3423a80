/*
 * Keeps scene references in two lists: every copy made, and a stack of those waiting. Pop takes
 * the back of the stack, first adding a new copy to both lists when it is empty; Push touches the
 * stack alone, so an object from elsewhere never enters the other list. As the scene owns the
 * objects, one destroyed meanwhile reads as null, and the steps that switch or destroy objects
 * pass over it.
 */
#include "framework/pools/object_pooler.h"

#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "framework/core/debugger.h"

namespace zarnith {

ObjectPooler::ObjectPooler(const std::string& name, const engine::GameObject& templateObject, int initialCapacity)
    : templateObject_(&templateObject) {
  engine::Engine* engine = engine::Engine::current();
  if (engine) parent_ = engine->scene().CreateRoot(name + " Pool");
  for (int i = 0; i < initialCapacity; ++i) {
    engine::GameObject* copy = CreateObject();
    if (!copy) break;
    allObjects_.emplace_back(copy);
    availableObjects_.emplace_back(copy);
  }
}

engine::GameObject* ObjectPooler::CreateObject() {
  engine::Engine* engine = engine::Engine::current();
  const engine::GameObject* original = templateObject_.get();
  if (!engine || !original) return nullptr;
  engine::GameObject* copy = engine->scene().Instantiate(*original, parent_.get());
  if (!copy) return nullptr;
  // Numbers by the copies already recorded: with 10 in the list the next is "_[11]". A caller that
  // doesn't record its copy makes the next one repeat the name, and Clear restarts the count at 1.
  copy->name = Debugger::Format("{0}_[{1}]", original->name, allObjects_.size() + 1);
  copy->SetActive(false);
  return copy;
}

engine::GameObject* ObjectPooler::Pop(const InitAction& init) {
  if (availableObjects_.empty()) {
    engine::GameObject* copy = CreateObject();
    if (!copy) return nullptr;
    allObjects_.emplace_back(copy);
    availableObjects_.emplace_back(copy);
  }
  engine::GameObject* object = availableObjects_.back().get();
  availableObjects_.pop_back();
  if (init) init(object);
  SetActive(object, true);
  return object;
}

void ObjectPooler::Push(engine::GameObject* target) {
  availableObjects_.emplace_back(target);
  SetActive(target, false);
}

void ObjectPooler::Clear() {
  if (engine::Engine* engine = engine::Engine::current()) {
    std::unordered_set<engine::GameObject*> destroyed;
    // A waiting copy stands in both lists, so the set lets each object be destroyed once.
    auto destroy = [&](const engine::Ref<engine::GameObject>& ref) {
      engine::GameObject* object = ref.get();
      if (object && destroyed.insert(object).second) engine->scene().Destroy(object);
    };
    for (const auto& ref : availableObjects_) destroy(ref);
    for (const auto& ref : allObjects_) destroy(ref);
  }
  availableObjects_.clear();
  allObjects_.clear();
}

void ObjectPooler::Reset() {
  // Emptied first so that copies already waiting aren't stacked twice.
  availableObjects_.clear();
  for (const auto& ref : allObjects_) {
    SetActive(ref.get(), false);
    availableObjects_.push_back(ref);
  }
}

void ObjectPooler::SetActive(engine::GameObject* target, bool value) {
  if (target) target->SetActive(value);
}

}  // namespace zarnith
