/*
 * Owns a tree of root objects, files their components into per-phase lists and carries out their
 * destruction. AddRoot takes an object in and wakes it; Track then moves each component between
 * the awaiting-start list and the phase lists as its flags change. RunStarts empties the first
 * list, while Destroy only queues handles that RunDestroys works off later. Handles are queued
 * instead of pointers because a hook may destroy objects that are still waiting their turn.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <map>

#include "engine/core/assert.h"
#include "engine/core/engine.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a Register call made during static
// initialisation already finds the map constructed.
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> builders;
  return builders;
}

// Depth first, an object before its children. An inactive object hides its whole subtree from the
// search.
GameObject* FindActiveByName(const GameObject& object, std::string_view name) {
  if (!object.activeSelf()) return nullptr;
  if (object.name == name) return const_cast<GameObject*>(&object);
  for (const auto& child : object.children()) {
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// The list bit of components woken and enabled but not yet started.
constexpr std::uint8_t kAwaitingStart = 8;

// Runs in the destructor body, while the lists and queues that the destroy hooks and Track touch
// still exist.
Scene::~Scene() { DestroyAllRoots(false); }

// The rising number is what the phase lists sort by and what RunStarts uses as its cutoff.
void Scene::RegisterLive(Component* component) {
  component->wakeOrder_ = nextWakeOrder_++;
  live_.push_back(component->handle());
}

PhaseList& Scene::phaseList(FramePhase phase) {
  switch (phase) {
    case kFixedUpdatePhase: return fixedUpdates_;
    case kLateUpdatePhase: return lateUpdates_;
    default: return updates_;
  }
}

// Works out which lists the component belongs in and touches only those that differ from listed_,
// so calling it again without a change costs nothing. It has to follow a change to any flag it
// reads. For example, a component listed as 8 that starts with no phases gets wanted 0 and changed
// 8, and just leaves the awaiting list.
void Scene::Track(Component& component) {
  std::uint8_t wanted = 0;
  if (component.awakened_ && component.enableCalled_) {
    if (!component.started_) {
      // Idleness is not looked at here, so an idle component still gets its Start.
      wanted = kAwaitingStart;
    } else if (!component.idle_) {
      wanted = component.phases_;
    }
  }
  const std::uint8_t changed = wanted ^ component.listed_;
  if (changed == 0) return;
  component.listed_ = wanted;
  const std::pair<std::uint8_t, PhaseList*> lists[] = {{kAwaitingStart, &awaitingStart_},
                                                       {kFixedUpdatePhase, &fixedUpdates_},
                                                       {kUpdatePhase, &updates_},
                                                       {kLateUpdatePhase, &lateUpdates_}};
  for (const auto& [bit, list] : lists) {
    if ((changed & bit) == 0) continue;
    if ((wanted & bit) != 0) {
      list->Add(component);
    } else {
      list->Remove(component);
    }
  }
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  HierarchyVersion::Changed();
  raw->parent_ = nullptr;
  roots_.push_back(std::move(root));
  // Ownership, parent and scene are settled before the wake, so code run by it finds the object in
  // its final place.
  raw->SetSceneRecursive(this);
  if (raw->activeSelf()) raw->WakeIfActive();
  return raw;
}

GameObject* Scene::CreateRoot(std::string rootName, bool isRect) {
  return AddRoot(std::make_unique<GameObject>(std::move(rootName), isRect));
}

// "A/B" looks for B under each root named A, going on to the next such root if one fails, and
// gives null without a wider search. A plain "A" matches a root first, even an inactive one, and
// only then searches the active objects at any depth.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(nameOrPath.substr(slash + 1))) return found;
  }
  if (slash != std::string_view::npos) return nullptr;
  for (const auto& root : roots_) {
    if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
  }
  return nullptr;
}

// Builds a new object by running the recipe instead of cloning the original's present state. The
// recipe is handed on so that the copy can be copied in turn.
GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
  if (!original.recipe) {
    LogError("engine", "'{}' cannot be copied: it was not built from a template", original.name);
    return nullptr;
  }
  std::unique_ptr<GameObject> copy = original.recipe();
  if (!copy) return nullptr;
  copy->name = original.name;
  copy->recipe = original.recipe;
  return parent ? parent->AddChild(std::move(copy)) : AddRoot(std::move(copy));
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  TESSARO_ASSERT(object->scene() == this, "Destroy of an object outside this scene");
  object->pendingDestroy_ = true;
  pendingObjects_.push_back(object->handle());
}

// Repeats are not filtered here; RunDestroys skips a handle whose component is already gone.
void Scene::Destroy(Component* component) {
  if (component) pendingComponents_.push_back(component->handle());
}

void Scene::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // DestroyAllRoots compares only roots with this list, so a child's request has to be recorded
  // for its topmost ancestor.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  persistent_.push_back(root->handle());
}

namespace {
void StopSchedules(GameObject& object, Engine* engine) {
  for (const auto& child : object.children()) StopSchedules(*child, engine);
  for (const auto& c : object.components()) {
    if (engine) {
      engine->routines().StopAll(c.get());
      engine->invokes().CancelAll(c.get());
    }
  }
}
}  // namespace

void Scene::DestroyNow(GameObject* object) {
  // The hooks below can destroy this very object, so the weak reference is tested after each round
  // of them before the pointer is used again.
  Ref<GameObject> ref(object);
  if (object->activeInHierarchy() && object->isLive()) object->DisableTree();
  if (!ref) return;
  Engine* engine = Engine::current();
  StopSchedules(*object, engine);
  // OnDestroy of every woken component, children first.
  std::vector<Component*> woken;
  object->GetComponentsInChildren(woken, true);
  for (auto it = woken.rbegin(); it != woken.rend(); ++it) {
    Component* c = *it;
    if (c->awakened_ && !c->destroyCalled_) {
      // Set before the call, so a nested destroy started by the hook does not call OnDestroy a
      // second time.
      c->destroyCalled_ = true;
      c->OnDestroy();
    }
  }
  if (!ref) return;
  std::unique_ptr<GameObject> owned = object->Detach();
  owned.reset();
}

void Scene::DestroyComponentNow(Component* component) {
  Engine* engine = Engine::current();
  if (component->enableCalled_) {
    // Cleared before Track, which then wants no list for the component and takes it out of all of
    // them before OnDisable runs.
    component->enableCalled_ = false;
    Track(*component);
    component->OnDisable();
  }
  if (engine) {
    engine->routines().StopAll(component);
    engine->invokes().CancelAll(component);
  }
  if (component->awakened_ && !component->destroyCalled_) {
    component->destroyCalled_ = true;
    component->OnDestroy();
  }
  if (GameObject* owner = component->gameObject()) owner->RemoveComponentNow(component);
}

void Scene::RunStarts() {
  // Those woken during this pass start in the next frame.
  awaitingStart_.Visit(nextWakeOrder_, [this](Component& c) {
    // An earlier Start in this pass may have disabled this component or its object.
    if (c.started_ || !c.isActiveAndEnabled()) return;
    TESSARO_ASSERT(c.awakened_ && c.enableCalled_, "Start before Awake and OnEnable");
    // Marked and tracked before Start runs, so the component has already moved to its phase lists,
    // and a Start that disables it works from up-to-date flags.
    c.started_ = true;
    ++startsRun_;
    Track(c);
    c.Start();
  });
}

void Scene::RunDestroys() {
  // Destroys requested by OnDestroy hooks run in the same pass.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    // Taking the queue into a local lets hooks push new requests without disturbing the loop; the
    // outer loop picks those up.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Handle h : components) {
      if (auto* c = static_cast<Component*>(Object::Resolve(h))) DestroyComponentNow(c);
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (Handle h : objects) {
      // A child queued along with its parent may have gone with it, in which case its handle
      // resolves to null.
      if (auto* o = static_cast<GameObject*>(Object::Resolve(h))) DestroyNow(o);
    }
  }
}

void Scene::CompactLive() {
  // The count covers objects of every scene, so a sweep may find nothing to drop, but an unchanged
  // count proves there is nothing to do.
  if (Object::GoneCount() == goneWhenSwept_) return;
  goneWhenSwept_ = Object::GoneCount();
  std::erase_if(live_, [](Handle h) { return Object::Resolve(h) == nullptr; });
  for (PhaseList* list : {&awaitingStart_, &fixedUpdates_, &updates_, &lateUpdates_}) list->DropGone();
}

void Scene::DestroyAllRoots(bool keepPersistent) {
  // Destroying a root changes roots_, so the handles are gathered first and resolved one by one
  // afterwards.
  std::vector<Handle> doomed;
  for (const auto& root : roots_) {
    const bool kept =
        keepPersistent && std::find(persistent_.begin(), persistent_.end(), root->handle()) != persistent_.end();
    if (!kept) doomed.push_back(root->handle());
  }
  for (Handle h : doomed) {
    if (auto* o = static_cast<GameObject*>(Object::Resolve(h))) DestroyNow(o);
  }
  if (!keepPersistent) persistent_.clear();
  CompactLive();
}

void SceneRegistry::Register(const std::string& sceneName, Builder builder) {
  // Registering a name again replaces its earlier builder.
  Builders()[sceneName] = std::move(builder);
}

// The pointer leads into the map and stays valid while other scenes are registered, until Clear.
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& sceneName) {
  auto it = Builders().find(sceneName);
  return it == Builders().end() ? nullptr : &it->second;
}

void SceneRegistry::Clear() { Builders().clear(); }

}  // namespace engine
