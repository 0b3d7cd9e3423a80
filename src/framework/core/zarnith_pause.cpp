/*
 * Ties UI buttons to the host's pause flag and the engine's time scale, and runs the caller's
 * action on each change. One overload toggles with a single button, while the other pauses and
 * resumes with two and keeps the pause button inactive in between. Both check their actions before
 * adding a listener, so a click can call them without a test.
 */
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
void RequireActions(const Zarnith::Action& onPauseIn, const Zarnith::Action& onPauseOut) {
  if (!onPauseIn || !onPauseOut) throw std::invalid_argument("AddPauseListener needs both pause actions");
}
}  // namespace

void Zarnith::AddPauseListener(engine::Button& pauseBtn, Action onPauseIn, Action onPauseOut) {
  RequireActions(onPauseIn, onPauseOut);
  pauseBtn.onClick.AddListener([onPauseIn = std::move(onPauseIn), onPauseOut = std::move(onPauseOut)] {
    // Looked up at each click, so the listener holds no pointer to a host.
    Zarnith* host = Instance();
    if (!host) return;
    // Flipped before either action runs, so onPauseIn already sees IsPaused() as true.
    host->mIsPaused = !host->mIsPaused;
    if (host->mIsPaused) {
      engine::Time::timeScale = 0.f;
      onPauseIn();
    } else {
      engine::Time::timeScale = 1.f;
      onPauseOut();
    }
  });
}

void Zarnith::AddPauseListener(engine::Button& pauseBtn, engine::Button& resumeBtn, Action onPauseIn,
                               Action onPauseOut) {
  RequireActions(onPauseIn, onPauseOut);
  // Weak: the buttons may go away before the listeners do.
  const engine::Ref<engine::GameObject> pauseObject(pauseBtn.gameObject());
  pauseBtn.onClick.AddListener([pauseObject, onPauseIn = std::move(onPauseIn)] {
    if (Zarnith* host = Instance()) host->mIsPaused = true;
    engine::Time::timeScale = 0.f;
    onPauseIn();
    if (engine::GameObject* object = pauseObject.get()) object->SetActive(false);
  });
  resumeBtn.onClick.AddListener([pauseObject, onPauseOut = std::move(onPauseOut)] {
    if (Zarnith* host = Instance()) host->mIsPaused = false;
    engine::Time::timeScale = 1.f;
    onPauseOut();
    if (engine::GameObject* object = pauseObject.get()) object->SetActive(true);
  });
}

}  // namespace zarnith
