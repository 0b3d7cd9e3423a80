/*
 * Keeps the trash count, its document entry and the button in step. Throws raise the count, a
 * count of 10 lets the button request an advertisement, and the reward event brings it back to 0.
 * Both changes end in SetSlider, which also refreshes the button.
 */
#include "game/state/trush_manager.h"

#include <string>

#include "game/state/game_data_manager.h"
#include "services/ads/bad.h"
#include "services/ads/rad.h"

namespace game {

void TrushManager::Awake() {
  instance = this;
  rewardListener_ = RAD::OnUserEarnedReward.AddListener([this] { EmptyAfterReward(); });
}

void TrushManager::Start() { SetSlider(trashNum); }

void TrushManager::OnDestroy() {
  // The listener captures this, so one left registered would let a later reward call into a
  // destroyed object.
  RAD::OnUserEarnedReward.RemoveListener(rewardListener_);
  if (instance == this) instance = nullptr;
}

void TrushManager::DrapTrash() {
  // Nothing caps the count here, so the caller must refuse a throw at 10.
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
  if (trashNum != 10) return;
  // The advertising service shows a ready advertisement or asks for new ones; its reward
  // empties the gauge.
  if (RAD* ads = RAD::RADs) ads->ShowRewardBasedVideo();
}

void TrushManager::Aniplay() {
  const BAD* start = BAD::BADs;
  const RAD* ads = RAD::RADs;
  const bool offer = start && start->isStart && trashNum == 10 && ads && ads->readyToShow();
  if (trashImg) trashImg->SetActive(!offer);
  if (trashvideoImg) trashvideoImg->SetActive(offer);
  if (colorImage) colorImage->color = offer ? colorBlue : colorRed;
}

void TrushManager::EmptyAfterReward() {
  if (GameDataManager* document = GameDataManager::instance) document->SetFixedValue("trashNum", "trashNum", "0");
  // Set before SetSlider, because Aniplay reads trashNum, not Num: a count still at 10 could keep
  // the offer showing.
  trashNum = 0;
  SetSlider(0);
}

}  // namespace game
