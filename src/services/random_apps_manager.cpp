/*
 * Builds a stock of app buttons once, then deals up to four of them into a visible row and takes
 * them back. Each button moves between two parents, `holder` and `gamelist`, so showing and hiding
 * create and destroy nothing. `gamelistnum` tells which of the two states holds, and `uiList`
 * keeps the buttons reachable wherever they hang.
 */
#include "services/random_apps_manager.h"

#include <random>

#include "engine/core/engine.h"

namespace game {

void RandomAppsManager::Awake() { Instance = this; }

void RandomAppsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RandomAppsManager::Start() {
  appsInfo.emplace(textAsset);
  for (const AppInfo& info : appsInfo->appList) CreateAppUI(info);
}

void RandomAppsManager::CreateAppUI(const AppInfo& info) {
  engine::Engine* engine = engine::Engine::current();
  if (!buttonTemplate || !holder || !engine) return;
  engine::GameObject* copy = engine->scene().Instantiate(*buttonTemplate, holder.get());
  if (!copy) return;
  auto* button = copy->GetComponent<AppButton>();
  if (button) button->SetInfo(info);
  copy->transform().SetLocalScale({1.f, 1.f, 1.f});
  copy->transform().SetLocalPosition({0.f, 0.f, 0.f});
  if (button) uiList.emplace_back(button);
}

void RandomAppsManager::RandomShowCtrl() {
  if (Locked) return;
  if (gamelistnum != 0) {
    RandomAppsHide();
    return;
  }
  // Counts rounds, not buttons moved: with two buttons in `holder`, rounds three and four move
  // nothing, yet the count ends at 4 and the next call hides the row.
  while (gamelistnum <= 3) {
    RandomAppsShow();
    gamelistnum += 1;
  }
}

void RandomAppsManager::RandomAppsShow() {
  if (holder && holder->childCount() > 0) {
    const int last = holder->childCount() - 1;
    // The upper bound is inclusive, hence the minus one. A picked button leaves `holder`, so a
    // later round cannot pick it again.
    _showIcon(std::uniform_int_distribution<int>(0, last)(engine::Engine::current()->random()));
  }
  // A list shorter than four fills what it can; with nothing on show the companion stays
  // hidden too, so the menu shows no empty row.
  if (help && gamelist && gamelist->childCount() > 0) help->SetActive(true);
}

void RandomAppsManager::_showIcon(int index) {
  engine::GameObject* button = holder ? holder->GetChild(index) : nullptr;
  if (!button || !gamelist) return;
  button->SetParent(gamelist.get(), true);
}

void RandomAppsManager::RandomAppsHide() {
  gamelistnum = 0;
  // Walks `uiList` rather than the row's children, which change as buttons are moved out.
  for (const engine::Ref<AppButton>& button : uiList) {
    if (button && holder) button->gameObject()->SetParent(holder.get(), false);
  }
  if (help) help->SetActive(false);
}

}  // namespace game
