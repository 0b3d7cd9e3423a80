/*
 * Keeps the tree of scene objects and decides when their components get Awake, OnEnable and
 * OnDisable. Adding, moving or activating an object refreshes the cached activeInHierarchy_ flags
 * and ends in WakeIfActive where the object is live and active; losing the active state goes
 * through DisableTree. The components' awakened_ and enableCalled_ flags record which hooks have
 * run, so walking a subtree again does not repeat them. Edits to the tree, its order, its
 * components or an active flag also call HierarchyVersion::Changed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string objectName, bool isRect) : name(std::move(objectName)), transform_(*this, isRect) {}

GameObject::~GameObject() {
  HierarchyVersion::Changed();
  // Children first, then components, so a component's destructor still sees its object.
  children_.clear();
  components_.clear();
}

// Stops where the result is unchanged: the flags below depend only on this one and on the
// children's own active_, so they are still right.
void GameObject::RefreshActiveInHierarchy() {
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

// The order differs by direction: OnDisable runs while the object still counts as active, whereas
// waking needs the refreshed flags first. Under an inactive parent only the flags change and no
// hook runs.
void GameObject::SetActive(bool value) {
  if (active_ == value) return;
  HierarchyVersion::Changed();
  const bool wasActive = activeInHierarchy();
  if (!value && wasActive && isLive()) DisableTree();
  active_ = value;
  RefreshActiveInHierarchy();
  if (value && activeInHierarchy() && isLive()) WakeIfActive();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  HierarchyVersion::Changed();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  // The flags and the scene pointer must be in place before waking, because WakeIfActive tests
  // both and its hooks may read them.
  raw->RefreshActiveInHierarchy();
  raw->transform_.RefreshDirection();
  if (scene_) {
    raw->SetSceneRecursive(scene_);
    if (raw->activeInHierarchy()) raw->WakeIfActive();
  }
  return raw;
}

GameObject* GameObject::CreateChild(std::string childName, bool isRect) {
  return AddChild(std::make_unique<GameObject>(std::move(childName), isRect));
}

// Returns null when neither a parent nor a scene root list holds this object. scene_ is left as it
// was, which lets SetParent see whether the scene really changes.
std::unique_ptr<GameObject> GameObject::Detach() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  }
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  HierarchyVersion::Changed();
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  parent_ = nullptr;
  RefreshActiveInHierarchy();
  transform_.RefreshDirection();
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // With the same parent nothing but the order changes. A null parent does not take this path, so
  // a root moved to the roots goes through the full move and lands last.
  if (newParent == parent_ && newParent) {
    SetAsLastSibling();
    return;
  }
  // Walks up from the new parent, which also catches an object being made its own parent. A loop
  // would leave the objects owning each other, cut off from any root.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      LogError("engine", "'{}' cannot become a child of its own descendant", name);
      return;
    }
  }
  // Read before Detach, since the position in the world depends on the parent being left.
  const Vector3 world = transform_.position();
  const bool wasActive = activeInHierarchy();
  Scene* scene = scene_ ? scene_ : (newParent ? newParent->scene_ : nullptr);
  std::unique_ptr<GameObject> owned = Detach();
  if (!owned) {
    LogError("engine", "'{}' has no owner to move from", name);
    return;
  }
  HierarchyVersion::Changed();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
    RefreshActiveInHierarchy();
    transform_.RefreshDirection();
  } else if (scene) {
    scene->roots_.push_back(std::move(owned));
  }
  Scene* target = newParent ? newParent->scene_ : scene;
  // A move within one scene skips the walk over the subtree.
  if (target != scene_) SetSceneRecursive(target);
  if (worldPositionStays) transform_.SetPosition(world);
  const bool nowActive = activeInHierarchy();
  if (isLive()) {
    if (wasActive && !nowActive) {
      // Already moved; disabling now still reaches every component that was enabled.
      DisableTree();
    } else if (nowActive) {
      // Also reached when the object was active before; components already awake and enabled are
      // passed over.
      WakeIfActive();
    }
  }
}

int GameObject::GetSiblingIndex() const {
  // With neither parent nor scene, the object's own children stand in as the list; it is not among
  // them, so the result is 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list->size()) - 1;
  // Any index is accepted and pulled into range, which is how SetAsLastSibling can pass a huge
  // one.
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  HierarchyVersion::Changed();
  auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
  list->erase(list->begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves B
  // C D, then gives B C A D.
  list->insert(list->begin() + to, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first match at each level and does not go back to try a later sibling of the same
// name. An empty path gives null, not this object, and a trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t phases) {
  Component* raw = component.get();
  HierarchyVersion::Changed();
  raw->owner_ = this;
  raw->phases_ = phases;
  components_.push_back(std::move(component));
  // On an object that is not live or not active the hooks wait; WakeIfActive runs them later.
  if (!scene_ || !activeInHierarchy()) return;
  raw->awakened_ = true;
  scene_->RegisterLive(raw);
  raw->Awake();
  // Tested again because Awake may have disabled the component, deactivated the object or already
  // led to the enabling.
  if (raw->enabled_ && !raw->enableCalled_ && activeInHierarchy()) {
    raw->enableCalled_ = true;
    scene_->Track(*raw);
    raw->OnEnable();
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Brings a subtree to life, each object's components before its children. The conditions are
// checked again after the hooks, since any of them may deactivate or destroy this object.
void GameObject::WakeIfActive() {
  if (!active_ || !scene_) return;
  // Tells whether this object outlived a hook; after its destruction not even components_ may be
  // touched.
  Ref<GameObject> self(this);
  // Index loops: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!activeInHierarchy()) return;
    if (!c->awakened_) {
      c->awakened_ = true;
      scene_->RegisterLive(c);
      c->Awake();
      if (!self) return;
    }
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
      // Set before Track and OnEnable, so a nested wake from the hook does not enable the
      // component twice.
      c->enableCalled_ = true;
      scene_->Track(*c);
      c->OnEnable();
      if (!self) return;
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!activeInHierarchy()) return;
    children_[i]->WakeIfActive();
  }
}

void GameObject::DisableTree() {
  Engine* engine = Engine::current();
  for (auto& c : components_) {
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      if (scene_) scene_->Track(*c);
      c->OnDisable();
    }
    // Done for disabled components too, so no routine of the subtree keeps running.
    if (engine) engine->routines().StopAll(c.get());
  }
  for (auto& child : children_) {
    // Tests the child's own flag because SetParent has already refreshed activeInHierarchy_ by
    // this point. A child switched off itself was disabled earlier.
    if (child->active_) child->DisableTree();
  }
}

void GameObject::RemoveComponentNow(Component* component) {
  HierarchyVersion::Changed();
  // Erasing the owning pointer destroys the component at once, so the caller's pointer is dead
  // afterwards; a component not found here is left alone.
  std::erase_if(components_, [&](const auto& c) { return c.get() == component; });
}

}  // namespace engine
