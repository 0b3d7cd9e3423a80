#include "game/state/trush_manager.h"

#include <string>

#include "game/state/game_data_manager.h"

namespace game {

void TrushManager::Awake() { instance = this; }

void TrushManager::Start() { SetSlider(trashNum); }

void TrushManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TrushManager::DrapTrash() {
  trashNum += 5;
  if (GameDataManager* document = GameDataManager::instance) {
    document->SetFixedValue("trashNum", "trashNum", std::to_string(trashNum));
  }
  SetSlider(trashNum);
}

void TrushManager::SetSlider(std::int32_t Num) {
  if (trash) trash->SetValue(static_cast<float>(Num) / 10.f);
  Aniplay();
}

void TrushManager::TrashClear() {
  // Emptying a full gauge needs a watched rewarded advertisement; without an advertising
  // service none can be offered, so the press changes nothing.
}

void TrushManager::Aniplay() {
  // No advertising service has started, so the advertisement look is never offered.
  if (trashImg) trashImg->SetActive(true);
  if (trashvideoImg) trashvideoImg->SetActive(false);
  if (colorImage) colorImage->color = colorRed;
}

}  // namespace game
