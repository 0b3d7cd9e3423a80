#include "game/state/trush_manager.h"

#include <string>

#include "game/state/game_data_manager.h"
// The advertising components join the game with the services; a build without them offers
// no advertisement, so a full gauge stays full.
#if __has_include("services/ads/rad.h")
#include "services/ads/bad.h"
#include "services/ads/rad.h"
#define TESSARO_HAS_REWARDED_ADS 1
#endif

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
  if (trashNum != 10) return;
#ifdef TESSARO_HAS_REWARDED_ADS
  // The advertising service shows a ready advertisement or asks for new ones; its reward
  // empties the gauge.
  if (RAD* ads = RAD::RADs) ads->ShowRewardBasedVideo();
#endif
}

void TrushManager::Aniplay() {
  bool offer = false;
#ifdef TESSARO_HAS_REWARDED_ADS
  const BAD* start = BAD::BADs;
  const RAD* ads = RAD::RADs;
  offer = start && start->isStart && trashNum == 10 && ads && ads->readyToShow();
#endif
  if (trashImg) trashImg->SetActive(!offer);
  if (trashvideoImg) trashvideoImg->SetActive(offer);
  if (colorImage) colorImage->color = offer ? colorBlue : colorRed;
}

}  // namespace game
