#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/phase_list.h"

namespace engine {

/// The live scene: its root objects in order, plus the bookkeeping that drives the components'
/// hooks. There is one per engine; loading another scene replaces the roots that are not kept
/// across loads.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  std::string name = "Main";

  /// Adds a detached tree as the last root; it becomes live (Awake, OnEnable) if active.
  GameObject* AddRoot(std::unique_ptr<GameObject> root);
  /// A new empty root object.
  GameObject* CreateRoot(std::string rootName, bool isRect = false);
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// A root by name ("Canvas"), a path from a root ("Canvas/GamePlay"), or else any active
  /// object of that name, depth first.
  [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;

  /// A fresh copy of an object built from its recipe, named like the original, placed under
  /// `parent` (null: as a root). Null, with a log line, when the object has no recipe.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  /// Destroys at the end of the frame: OnDisable, OnDestroy, then the object is gone and its
  /// `Ref`s read null.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  /// Destroys at once (teardown and tests).
  void DestroyImmediate(GameObject* object);
  /// Keeps a root object when another scene is loaded.
  void DontDestroyOnLoad(GameObject* object);

  /// Components woken so far, in the order they woke; application events reach them all.
  [[nodiscard]] const std::vector<Handle>& liveComponents() const { return live_; }
  /// The components with work in a phase (one bit of FramePhase) that are active, enabled
  /// and started, in the order they woke.
  [[nodiscard]] PhaseList& phaseList(FramePhase phase);
  /// The wake order the next component to wake gets: a phase visits those before it.
  [[nodiscard]] std::uint64_t nextWakeOrder() const { return nextWakeOrder_; }

  // Called by the engine's frame loop.
  void RunStarts();
  /// Components started so far (the loop rests only after a frame that started none).
  [[nodiscard]] std::uint64_t startsRun() const { return startsRun_; }
  void RunDestroys();
  void CompactLive();
  void DestroyAllRoots(bool keepPersistent);
  void RegisterLive(Component* component);
  /// Puts a component on the lists its state calls for: called whenever it is enabled,
  /// disabled, started, idled or woken.
  void Track(Component& component);

 private:
  friend class GameObject;
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle> live_;
  PhaseList awaitingStart_;
  std::uint64_t startsRun_ = 0;
  PhaseList fixedUpdates_;
  PhaseList updates_;
  PhaseList lateUpdates_;
  std::uint64_t nextWakeOrder_ = 1;
  std::uint64_t goneWhenSwept_ = 0;
  std::vector<Handle> pendingObjects_;
  std::vector<Handle> pendingComponents_;
  std::vector<Handle> persistent_;
};

/// Every scene the program can load, by name; a builder fills an empty scene.
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& sceneName, Builder builder);
  [[nodiscard]] static const Builder* Find(const std::string& sceneName);
  static void Clear();
};

}  // namespace engine
