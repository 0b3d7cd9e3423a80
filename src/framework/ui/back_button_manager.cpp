/*
 * Counts back presses and hands each one to a replaceable action. Update raises the count before
 * it calls the action, so the actions built here read a count that already includes the current
 * press. A press does not by itself prolong the window. The static functions do nothing, or report
 * 0, when there is no instance.
 */
#include "framework/ui/back_button_manager.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/core/debugger.h"
#include "framework/core/zarnith.h"
#include "framework/ui/toast.h"

namespace zarnith {

void BackButtonManager::Awake() { StartWindow(); }

void BackButtonManager::StartWindow() { time = engine::Time::time + resetInterval; }

bool BackButtonManager::BackPressed() {
  // A phone's back key reaches SDL as "AC Back"; a keyboard has Escape.
  return engine::Input::GetKeyDown("Escape") || engine::Input::GetKeyDown("AC Back");
}

void BackButtonManager::Update() {
  if (BackPressed()) {
    ++backClickCount;
    if (action) {
      action();
    } else {
      Debugger::LogError("The back button was pressed before an action was set.", gameObject());
    }
  }
  // Checked after the press, so a press on the frame that ends the window still acts on the old
  // count. A 5-second window opened at 10 is reset on the first frame later than 15.
  if (engine::Time::time > time) {
    backClickCount = 0;
    StartWindow();
  }
}

void BackButtonManager::LateUpdate() {
  if (!showText) {
    box_.Hide();
    return;
  }
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // On a 1280 x 720 screen the box runs from (540, 620) to (740, 650).
  const engine::Rect pixels{static_cast<float>(width / 2 - 100), static_cast<float>(height - 100), 200.f, 30.f};
  box_.Draw(pixels, text, BoxStyle::DefaultBox());
}

std::int32_t BackButtonManager::GetClickCount() {
  const BackButtonManager* manager = Instance();
  return manager ? manager->backClickCount : 0;
}

void BackButtonManager::SetAction(Callback action) {
  if (BackButtonManager* manager = Instance()) manager->action = std::move(action);
}

void BackButtonManager::SetActionExit(const std::string& message) {
  BackButtonManager* manager = Instance();
  if (!manager) return;
  const std::string shown = message.empty() ? kPressAgainToQuit : message;
  manager->action = [shown] {
    // The first press reads 1 and shows the toast; a second in the same window reads 2 and quits.
    if (GetClickCount() < 2) {
      Toast::MakeText(shown);
    } else {
      engine::Application::Quit();
    }
  };
  manager->StartWindow();
}

void BackButtonManager::SetActionLoadLevel(const std::string& level, const std::string& message) {
  BackButtonManager* manager = Instance();
  if (!manager) return;
  manager->action = [level, message] {
    if (GetClickCount() < 2) {
      Toast::MakeText(message);
      return;
    }
    if (BackButtonManager* current = Instance()) {
      // Without this reset, a third press in the same window would read 3 and load again.
      current->backClickCount = 0;
      current->StartWindow();
    }
    Toast::Dispose();
    Zarnith::LoadLevelAfterDelay(level, 0.f);
  };
}

}  // namespace zarnith
