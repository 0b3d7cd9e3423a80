#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class GameObject;

/// Builds a fresh object tree; templates (prefabs) are recipes.
using Recipe = std::function<std::unique_ptr<GameObject>()>;

/// The layer whose colliders ray casts skip unless asked for.
inline constexpr int kIgnoreRaycastLayer = 2;

/// A scene object: a name, an active flag, a transform, ordered children and components. A
/// parent owns its children and its components. An object is live once it is part of a scene
/// (added as a root or parented under a live object); only live objects get lifecycle hooks.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject", bool isRect = false);
  ~GameObject() override;

  std::string name;
  int layer = 0;
  std::string tag;
  /// How to build a copy of this object; set on objects built from a template.
  Recipe recipe;

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }

  [[nodiscard]] bool activeSelf() const { return active_; }
  /// Active here and in every parent; kept up to date as objects are (de)activated and moved.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  [[nodiscard]] bool isLive() const { return scene_ != nullptr; }
  [[nodiscard]] Scene* scene() const { return scene_; }

  // Hierarchy.
  [[nodiscard]] GameObject* parent() const { return parent_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] GameObject* GetChild(int index) const;
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  /// Adds a detached tree as the last child (it becomes live if this object is live).
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  /// Convenience: a new empty child.
  GameObject* CreateChild(std::string childName, bool isRect = true);
  /// Moves this object under `newParent` (null: to the scene's roots), as the last child.
  /// With `worldPositionStays` the world position is kept; otherwise the local one.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// A descendant by slash-separated path of names ("GamePlay-Content/txt-Bomb"); the first
  /// child of each name, active or not.
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  /// Takes this object out of its parent (or the roots) and hands it to the caller.
  std::unique_ptr<GameObject> Detach();

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned), FramePhasesOf<T>());
    return raw;
  }
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && isLive()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf()) return;
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> component, std::uint8_t phases);
  void RefreshActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);
  void WakeIfActive();
  void DisableTree();
  void RemoveComponentNow(Component* component);

  Transform transform_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
