/*
 * Runs posted calls later as coroutines on a single component, which the first post creates when
 * none is registered. `Awake` and `OnDestroy` keep `instance` in step with that component's life.
 */
#include "services/service_dispatcher.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void ServiceDispatcher::Post(float delaySeconds, std::function<void()> call) {
  if (!instance) {
    engine::Engine* engine = engine::Engine::current();
    if (!engine) {
      engine::LogWarning("services", "a service answer was dropped: no engine is running");
      return;
    }
    engine::GameObject* host = engine->scene().CreateRoot("ServiceDispatcher");
    engine->scene().DontDestroyOnLoad(host);
    // `Awake` must have set `instance` by the time this returns, because it is dereferenced right
    // after.
    host->AddComponent<ServiceDispatcher>();
  }
  instance->StartCoroutine(instance->RunLater(delaySeconds, std::move(call)));
}

void ServiceDispatcher::Awake() {
  if (!instance) instance = this;
}

void ServiceDispatcher::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Both parameters are taken by value: the coroutine frame keeps its own copies after `Post` has
// returned.
engine::Routine ServiceDispatcher::RunLater(float delaySeconds, std::function<void()> call) {
  co_await engine::WaitForSecondsRealtime(delaySeconds);
  call();
}

}  // namespace game
