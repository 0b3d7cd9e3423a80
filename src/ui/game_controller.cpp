/*
 * Runs the single controller that counts launches, sets the target frame rate and opens the quit
 * dialog on the back key. Update and FixedUpdate share the key press through `backKeyPending_` and
 * `lastFixedFrame_`, because a frame may pass without a fixed step. The window stack and the
 * launch and network queries stand apart from that path.
 */
#include "ui/game_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "ui/input_manager.h"
#include "ui/keyboard_play.h"
#include "ui/quitconfirm_game.h"

namespace game {

namespace {
constexpr const char* kLaunchCountKey = "LaunchCount";
}  // namespace

void GameController::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void GameController::OnDestroy() {
  // A duplicate being destroyed must not unregister the controller that stays.
  if (instance == this) instance = nullptr;
}

void GameController::Start() {
  // A second controller is removed only at the end of its first frame; it counts nothing.
  if (instance != this) return;
  UpdateLaunchFrequency();
  engine::Application::targetFrameRate = 60;
}

void GameController::Update() {
  // Stores a press only when no fixed step ran this frame: pressed in frame 10 without one, it is
  // handled by the next step, say in frame 11. If a step did run, it already saw the key, and
  // storing it would handle the press twice.
  if (lastFixedFrame_ != engine::Time::frameCount && BackKeyDown()) backKeyPending_ = true;
}

void GameController::FixedUpdate() {
  if (instance != this) return;
  const bool backKey = BackKeyDown() || backKeyPending_;
  // Cleared before the gate is asked, so a refused press is dropped, not retried on the next step.
  backKeyPending_ = false;
  lastFixedFrame_ = engine::Time::frameCount;
  if (!backKey) return;
  InputManager* gate = InputManager::instance;
  if (!gate || !gate->canInput(0.5f, true)) return;
  if (QuitconfirmGame* dialog = QuitconfirmGame::instance) dialog->UIShow();
}

void GameController::PushWindow(engine::GameObject* window) {
  if (!window) return;
  const bool known = std::any_of(WindowStack.begin(), WindowStack.end(),
                                 [&](const engine::Ref<engine::GameObject>& w) { return w.get() == window; });
  // A window already in the stack keeps its place: with A below B, pushing A again leaves B on
  // top.
  if (!known) WindowStack.emplace_back(window);
}

engine::GameObject* GameController::TopWindow() const {
  return WindowStack.empty() ? nullptr : WindowStack.back().get();
}

void GameController::UpdateLaunchFrequency() {
  // A count at the top of its range (only a hand-edited store holds one) stays there.
  const int count = engine::PlayerPrefs::GetInt(kLaunchCountKey, 0);
  if (count < std::numeric_limits<int>::max()) engine::PlayerPrefs::SetInt(kLaunchCountKey, count + 1);
}

// Defaults to 1, not 0, so a read before Start has stored the first launch already counts it.
int GameController::getLaunchCount() { return engine::PlayerPrefs::GetInt(kLaunchCountKey, 1); }

bool GameController::isInternetAvailable() {
  const engine::NetworkReachability reach = engine::Application::internetReachability();
  // Any other answer counts as offline.
  return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace game
