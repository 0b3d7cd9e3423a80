#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/scene.h"
#include "engine/core/schedulers.h"

namespace engine {

class Engine;

/// A time no work is due by: the loop of a real window may wait for the next event.
inline constexpr double kNoWorkDue = std::numeric_limits<double>::infinity();
/// A time work is already due by: the next frame runs at the usual pace.
inline constexpr double kWorkDueNow = -std::numeric_limits<double>::infinity();

/// A subsystem that takes part in the frame (event system, tweens, rendering, audio...). The
/// engine calls each hook at its place in the frame order.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// After the platform's events of this frame were read into `Input`.
  virtual void OnEvents(Engine& engine) {}
  /// Pointer phase: after Start, before Update.
  virtual void OnPointer(Engine& engine) {}
  /// After routines and invokes, before LateUpdate.
  virtual void OnTweens(Engine& engine) {}
  /// After LateUpdate.
  virtual void OnRender(Engine& engine) {}
  /// Before the engine tears the scene down.
  virtual void OnShutdown(Engine& engine) {}
  /// After a frame: the real-clock time (`Backend::Now`) by which the module needs another
  /// frame if no event arrives; `kWorkDueNow` while it has work every frame.
  [[nodiscard]] virtual double NextWorkDue(const Engine& engine) const { return kNoWorkDue; }
};

/// The frame loop and owner of the scene, the clocks, the routine and invoke schedulers and
/// the modules. One engine exists at a time (`current()`); tests build and drop whole engines.
///
/// Frame order: events → clocks → fixed steps → Start → pointer → Update → routines and due
/// invokes → tweens → LateUpdate → render → end-of-frame routines → deferred destroys →
/// scene load → pacing.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend, std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine* current();

  [[nodiscard]] Scene& scene() { return *scene_; }
  [[nodiscard]] Backend& backend() { return *backend_; }
  [[nodiscard]] RoutineScheduler& routines() { return routines_; }
  [[nodiscard]] InvokeScheduler& invokes() { return invokes_; }
  /// The seeded source of cosmetic random choices (effects, sounds). The game's rules keep a
  /// source of their own, seeded from `seed()`, so what is drawn on screen never changes a game.
  [[nodiscard]] std::mt19937& random() { return random_; }
  void Reseed(std::uint64_t seed) {
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    seed_ = seed;
    seedEpoch_ = ++lastSeedEpoch_;
  }
  /// The seed this engine was made or last reseeded with.
  [[nodiscard]] std::uint64_t seed() const { return seed_; }
  /// Different for every engine and after every reseed: a source seeded from `seed()` knows
  /// by it when to start over.
  [[nodiscard]] std::uint64_t seedEpoch() const { return seedEpoch_; }

  template <class T>
  T* AddModule(std::unique_ptr<T> module) {
    T* raw = module.get();
    modules_.push_back(std::move(module));
    return raw;
  }
  template <class T>
  [[nodiscard]] T* GetModule() const {
    for (const auto& m : modules_) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  /// One frame. With a virtual backend, `realSeconds` is how far its clock moves first; with
  /// a real one the frame measures its own time and `realSeconds` is ignored.
  void Step(double realSeconds = 1.0 / 60.0);
  /// Steps frames of 1/60 s until `seconds` of virtual time have passed.
  void Advance(double seconds);
  /// Runs frames until a quit was handled. With a real backend it paces to the target rate,
  /// and at rest it prepares no frame at all: it waits for the next event or `RestUntil`.
  void Run();
  /// After a frame: the real-clock time before which no frame is needed unless an event
  /// arrives (`kNoWorkDue`: none is), or `kWorkDueNow`. The frame just run must have been
  /// quiet (no event, start, routine, invoke or scene load in it) and nothing may wait for a
  /// frame (a routine's frame or condition wait, a running tween, a changed picture: every
  /// module's `NextWorkDue`); then the earliest timed wait, invoke or module's work decides.
  [[nodiscard]] double RestUntil() const;

  // Application events, delivered to every live component.
  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  /// The normal way out, as a phone leaves an app: focus lost, then quit, then the loop stops.
  void RequestQuit();
  [[nodiscard]] bool quitting() const { return quit_; }
  /// The display is gone and the windowing library would end the process: the current
  /// engine leaves the normal way (focus lost, quit: the game saves), the settings store is
  /// closed, and the process ends with status 1. Main thread only.
  [[noreturn]] static void LeaveWithoutDisplay();

  /// Replaces the scene's roots (except those kept across loads) by the registered scene
  /// of that name, at the end of the current frame.
  void LoadScene(const std::string& sceneName);

  /// Tears the scene down with OnDisable and OnDestroy (the destructor does this too).
  void Shutdown();

 private:
  void ReadEvents();
  void AdvanceClocks(double realNow);
  // Waits, at rest, until work is due or an event arrives; true when it waited at all.
  bool Rest();
  void RunFixedSteps();
  template <class Hook>
  void ForEachActive(FramePhase phase, Hook hook);
  void ForEachLive(const std::function<void(Component&)>& hook);

  std::unique_ptr<Backend> backend_;
  VirtualBackend* virtualBackend_;  // the backend, when its clock is ours to move
  std::unique_ptr<Scene> scene_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::mt19937 random_;
  std::uint64_t seed_ = 1;
  std::uint64_t seedEpoch_ = 0;
  static inline std::uint64_t lastSeedEpoch_ = 0;
  std::vector<PlatformEvent> events_;
  double lastReal_ = 0;
  // The last frame had nothing happen in it; the loop waited since the last frame.
  bool quiet_ = false;
  bool rested_ = false;
  double scaledClock_ = 0;
  double unscaledClock_ = 0;
  double fixedClock_ = 0;
  std::string pendingScene_;
  bool quit_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
