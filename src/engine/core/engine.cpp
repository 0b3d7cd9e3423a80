/*
 * Runs the game frame by frame: Step reads the platform's events, advances the clocks, then drives
 * components, schedulers and modules from those clocks in a fixed order. Run repeats Step until
 * quit_ is set and, when the backend is not headless, paces the frames and rests while nothing is
 * due. Step leaves quiet_ for RestUntil to read, and Rest's answer goes back through rested_ into
 * the clock handling of the next Step. Shutdown tears everything down once, from the destructor at
 * the latest.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

// virtualBackend_ is taken from backend_, not from the parameter, which has been moved from by
// then; this relies on backend_ being declared first.
Engine::Engine(std::unique_ptr<Backend> backend, std::uint64_t seed)
    : backend_(std::move(backend)),
      virtualBackend_(dynamic_cast<VirtualBackend*>(backend_.get())),
      scene_(std::make_unique<Scene>()),
      random_(static_cast<std::mt19937::result_type>(seed)),
      seed_(seed),
      seedEpoch_(++lastSeedEpoch_) {
  if (g_current) LogError("engine", "a second engine was created while one is running");
  g_current = this;
  Time::Reset();
  Input::Reset();
  // The first frame measures its length from here, not from a clock reading of 0.
  lastReal_ = backend_->Now();
  SetSchedulerClocks({0, 0, 0});
}

Engine::~Engine() {
  // Runs while g_current still points here, so hooks called during the teardown can reach the
  // engine.
  Shutdown();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

// The flag is set before any hook runs, so a repeated or nested call returns at once. Modules hear
// of the shutdown while the scene still stands, and are destroyed only after the scene's roots and
// both schedulers are done with.
void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  for (auto& m : modules_) m->OnShutdown(*this);
  scene_->DestroyAllRoots(false);
  routines_.StopEverything();
  invokes_.Clear();
  modules_.clear();
}

template <class Hook>
void Engine::ForEachActive(FramePhase phase, Hook hook) {
  // Those woken during the phase wait for the next frame.
  scene_->phaseList(phase).Visit(scene_->nextWakeOrder(), [&hook](Component& c) {
    // started_ holds back a component whose Start has not run. Fixed steps come before RunStarts
    // in a frame, so a new component gets Update before its first FixedUpdate.
    if (c.isActiveAndEnabled() && c.started_) hook(c);
  });
}

void Engine::ForEachLive(const std::function<void(Component&)>& hook) {
  const auto live = scene_->liveComponents();  // copy: a hook may wake others
  // Handles are resolved one at a time, just before use, so a component that an earlier hook
  // removed is skipped.
  for (Handle h : live) {
    if (auto* c = static_cast<Component*>(Object::Resolve(h))) hook(*c);
  }
}

void Engine::ReadEvents() {
  Input::BeginFrame();
  // The list stays filled until the next frame, because Step tests it for quiet_ at its end.
  events_.clear();
  backend_->PollEvents(events_);
  for (const PlatformEvent& e : events_) {
    switch (e.kind) {
      case PlatformEvent::Kind::Pointer: Input::AddPointer(e.pointer); break;
      case PlatformEvent::Kind::KeyDown: Input::AddKey(e.key, true); break;
      case PlatformEvent::Kind::KeyUp: Input::AddKey(e.key, false); break;
      case PlatformEvent::Kind::FocusLost: SendFocus(false); break;
      case PlatformEvent::Kind::FocusGained: SendFocus(true); break;
      case PlatformEvent::Kind::Pause: SendPause(true); break;
      case PlatformEvent::Kind::Resume: SendPause(false); break;
      // Only marks the engine as quitting: the remaining events and the rest of this frame still
      // run.
      case PlatformEvent::Kind::Quit: RequestQuit(); break;
      case PlatformEvent::Kind::Resize: break;
    }
  }
  for (auto& m : modules_) m->OnEvents(*this);
}

void Engine::AdvanceClocks(double realNow) {
  double real = std::max(0.0, realNow - lastReal_);
  // Takes the uncapped reading, so time cut off by the cap is dropped and not caught up later.
  // With a cap of 0.1, a 5 s stall moves the game by 0.1 s in total.
  lastReal_ = realNow;
  // The cap keeps a stalled frame from jumping the game ahead; a rest stalled nothing, and
  // the waits it slept towards must come due on time.
  const double unscaled = rested_ ? real : std::min(real, static_cast<double>(Time::maximumDeltaTime));
  const double scaled = unscaled * Time::timeScale;
  // The sums are kept as doubles and only their published copies are narrowed to float, so
  // rounding does not build up over a long run.
  unscaledClock_ += unscaled;
  scaledClock_ += scaled;
  Time::unscaledDeltaTime = static_cast<float>(unscaled);
  Time::deltaTime = static_cast<float>(scaled);
  Time::unscaledTime = static_cast<float>(unscaledClock_);
  Time::time = static_cast<float>(scaledClock_);
  Time::realtimeSinceStartup = static_cast<float>(realNow);
  Time::preciseTime = scaledClock_;
  Time::preciseRealtime = realNow;
  Time::frameCount += 1;
  SetSchedulerClocks({scaledClock_, realNow, Time::frameCount});
}

// Spends scaled time in whole steps and leaves the remainder in the gap between the two clocks for
// later frames, so a frame may run none, one or several.
void Engine::RunFixedSteps() {
  const double step = Time::fixedDeltaTime;
  const float frameDelta = Time::deltaTime;
  // Nothing had a fixed step's work during a rest (a routine waiting for one keeps the loop
  // awake): the frame after it runs at most one, as a frame at the usual pace does.
  if (rested_ && scaledClock_ - fixedClock_ > step)
    fixedClock_ += std::floor((scaledClock_ - fixedClock_) / step - 1) * step;
  // The small tolerance lets a step run when rounding leaves the sum a hair above the scaled
  // clock.
  while (fixedClock_ + step <= scaledClock_ + 1e-9) {
    fixedClock_ += step;
    Time::fixedTime = static_cast<float>(fixedClock_);
    // FixedUpdate reads the step as its deltaTime; the frame's own value is put back after the
    // loop.
    Time::deltaTime = static_cast<float>(step);
    ForEachActive(kFixedUpdatePhase, [](Component& c) { c.FixedUpdate(); });
    routines_.ResumeFixedStep({scaledClock_, Time::preciseRealtime, Time::frameCount});
  }
  Time::deltaTime = frameDelta;
}

void Engine::Step(double realSeconds) {
  if (virtualBackend_) virtualBackend_->Advance(realSeconds);
  // Counts from before the frame; quiet_ compares them at the end to tell whether anything ran.
  const std::uint64_t starts = scene_->startsRun(), resumes = routines_.resumeCount(), calls = invokes_.callCount();
  ReadEvents();
  AdvanceClocks(backend_->Now());
  RunFixedSteps();
  // Cleared only here, since AdvanceClocks and RunFixedSteps both read it.
  rested_ = false;
  scene_->RunStarts();
  for (auto& m : modules_) m->OnPointer(*this);
  ForEachActive(kUpdatePhase, [](Component& c) { c.Update(); });
  const Clocks clocks{scaledClock_, Time::preciseRealtime, Time::frameCount};
  routines_.ResumeFrame(clocks);
  invokes_.RunDue(scaledClock_);
  for (auto& m : modules_) m->OnTweens(*this);
  ForEachActive(kLateUpdatePhase, [](Component& c) { c.LateUpdate(); });
  for (auto& m : modules_) m->OnRender(*this);
  routines_.ResumeEndOfFrame(clocks);
  scene_->RunDestroys();
  scene_->CompactLive();
  // Worked out before the pending name is taken, so a frame that loads a scene is not quiet.
  quiet_ = events_.empty() && pendingScene_.empty() && scene_->startsRun() == starts &&
           routines_.resumeCount() == resumes && invokes_.callCount() == calls;
  if (!pendingScene_.empty()) {
    // Emptied before the builder runs, so a LoadScene call made while building is kept for the
    // next frame.
    const std::string sceneName = std::exchange(pendingScene_, {});
    const SceneRegistry::Builder* builder = SceneRegistry::Find(sceneName);
    // An unknown name leaves the present scene standing.
    if (!builder) {
      LogError("engine", "no scene named '{}'", sceneName);
    } else {
      scene_->DestroyAllRoots(true);
      scene_->name = sceneName;
      (*builder)(*scene_);
    }
  }
}

void Engine::Advance(double seconds) {
  constexpr double frame = 1.0 / 60.0;
  // Rounds to whole frames: 0.1 s gives 6, and 0.01 s (0.6 of a frame) gives 1.
  const int frames = static_cast<int>(std::llround(seconds / frame));
  for (int i = 0; i < frames && !quit_; ++i) Step(frame);
}

double Engine::RestUntil() const {
  if (!quiet_ || quit_) return kWorkDueNow;
  const NextWake routines = routines_.Next();
  if (routines.everyFrame) return kWorkDueNow;
  double due = routines.realAt;
  // A scaled wait comes due as the real clock moves it; it stands while the scale is 0.
  const double scaledAt = std::min(routines.scaledAt, invokes_.NextDue());
  // Converts scaled time to real time: a wait due at 12 with the scaled clock at 10 and a scale of
  // 0.5 is 2 / 0.5 = 4 real seconds after lastReal_. The test on the scale also prevents a
  // division by zero.
  if (scaledAt < kNoWorkDue && Time::timeScale > 0)
    due = std::min(due, lastReal_ + (scaledAt - scaledClock_) / static_cast<double>(Time::timeScale));
  for (const auto& m : modules_) due = std::min(due, m->NextWorkDue(*this));
  return due;
}

// No frame runs in here, so quiet_ holds while RestUntil is asked again after each slice. Work due
// in 2.5 s is waited for in slices of 1, 1 and 0.5 s.
bool Engine::Rest() {
  // In slices of a second: a signal or a module's work that no event announces (a device
  // plugged in) is seen within one, with no frame prepared meanwhile.
  constexpr double kSlice = 1.0;
  bool waited = false;
  for (;;) {
    const double due = RestUntil();
    const double now = backend_->Now();
    if (due <= now) return waited;
    waited = true;
    if (backend_->WaitForEvents(std::min(due, now + kSlice))) return true;
  }
}

void Engine::Run() {
  while (!quit_) {
    const double frameStart = backend_->Now();
    Step(1.0 / 60.0);
    if (!backend_->headless()) {
      const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
      // Counts from the start of the frame, so its own work is included: at 60 fps, a frame that
      // took 10 ms sleeps about 6.7 ms.
      backend_->SleepUntil(frameStart + 1.0 / fps);
      rested_ = Rest();
    }
  }
}

void Engine::SendFocus(bool hasFocus) {
  Application::SetFocused(hasFocus);
  ForEachLive([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendPause(bool paused) {
  ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::RequestQuit() {
  if (quit_) return;
  SendFocus(false);
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
  // Set after the hooks, so quitting() is still false while they run.
  quit_ = true;
}

void Engine::LeaveWithoutDisplay() {
  LogError("engine", "the connection to the display is lost; the game is saved and ends");
  if (Engine* engine = current()) engine->RequestQuit();
  PlayerPrefs::Close();
  // Ends the process without running destructors or exit handlers, which is why the settings are
  // closed explicitly above.
  std::_Exit(1);
}

// Only notes the name, so the last call in a frame wins; Step acts on it once the frame's work is
// done.
void Engine::LoadScene(const std::string& sceneName) { pendingScene_ = sceneName; }

}  // namespace engine
