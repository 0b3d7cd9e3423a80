#include "framework/core/zarnith.h"

#include <algorithm>

#include "framework/core/debugger.h"

namespace zarnith {
namespace {
// The key under which the host's Clear is subscribed to onSceneChanged.
const int kClearSubscription = 0;
}  // namespace

std::string Zarnith::UnsupportedKindMessage(const std::type_info& kind) {
  return Debugger::Format("{0} type cannot be interpolated by ZarnithEngine !", TypeName(kind));
}

void Zarnith::StartInterpolation(InterpolationBase& interpolation) {
  RequireSupported(interpolation.Kind());
  Zarnith* host = Instance();
  if (!host) return;
  std::shared_ptr<InterpolationBase> shared = interpolation.weak_from_this().lock();
  if (!shared) throw std::logic_error("an interpolation must be owned by a std::shared_ptr to run");
  interpolation.BeginRun();
  host->mRunning.push_back({std::move(shared), interpolation.mRunGeneration});
  host->SetIdle(false);
}

void Zarnith::RecycleInterpolation(InterpolationBase& interpolation) {
  if (interpolation.IsCached()) return;
  Zarnith* host = ExistingHost();
  if (host && host->mInterpolationManager) host->mInterpolationManager->Push(interpolation);
}

void Zarnith::Awake() { StartEngine(); }

void Zarnith::StartEngine() {
  if (mIsStarted) return;
  onSceneChanged.Remove(&kClearSubscription);
  onSceneChanged.Add(&kClearSubscription, [] { Clear(); });
  mInterpolationManager = std::make_unique<InterpolationManager>();
  ClearHost();
  gameObject()->name = Debugger::Format("<---[Zarnith Engine] version {0}--->", Version);
  mIsPaused = false;
  mIsStarted = true;
}

void Zarnith::Clear() {
  if (Zarnith* host = Instance()) host->ClearHost();
}

void Zarnith::ClearHost() {
  StopAllCoroutines();
  AbandonRuns();
  if (mInterpolationManager) mInterpolationManager->Clear();
}

void Zarnith::AbandonRuns() {
  for (Run& run : mRunning) {
    if (run.interpolation && run.interpolation->IsCurrentRun(run.generation)) run.interpolation->AbandonRun();
  }
  mRunning.clear();
  SetIdle(true);
}

int Zarnith::runningInterpolationCount() const {
  return static_cast<int>(std::count_if(mRunning.begin(), mRunning.end(), [](const Run& run) {
    return run.interpolation->IsCurrentRun(run.generation) &&
           run.interpolation->mPhase != InterpolationBase::RunPhase::Idle;
  }));
}

void Zarnith::LateUpdate() { DriveInterpolations(); }

void Zarnith::DriveInterpolations() {
  // Runs started during this pass wait for the next frame, as any routine does.
  const std::size_t count = mRunning.size();
  for (std::size_t i = 0; i < count && i < mRunning.size(); ++i) {
    // A copy: a callback may start interpolations (growing the list) or clear the host.
    const Run run = mRunning[i];
    InterpolationBase& interpolation = *run.interpolation;
    if (interpolation.IsCurrentRun(run.generation) && interpolation.IsDue()) interpolation.ResumeRun();
  }
  std::erase_if(mRunning, [](const Run& run) {
    return !run.interpolation->IsCurrentRun(run.generation) ||
           run.interpolation->mPhase == InterpolationBase::RunPhase::Idle;
  });
  // With nothing left to drive, the host leaves the frame until an interpolation starts.
  if (mRunning.empty()) SetIdle(true);
}

void Zarnith::OnDisable() {
  // A host that is switched off runs nothing, like any component's routines.
  AbandonRuns();
}

void Zarnith::OnDestroy() { AbandonRuns(); }

}  // namespace zarnith
