#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event.h"
#include "services/ads/rewarded_ad.h"

namespace game {

/// Keeps up to three rewarded advertisements loading, one per ad unit in priority order
/// (high, middle, all), shows the best loaded one on request and hands out the reward: an
/// emptied trash. Loads nothing before the SDK has started (`BAD`).
class RAD : public engine::Component {
 public:
  /// Told when the player has watched a rewarded advertisement to its end; the trash listens
  /// and empties its gauge.
  static inline engine::Event<> OnUserEarnedReward;
  static inline RAD* RADs = nullptr;

  /// The rewarded ad units, highest priority first.
  std::string adUnitIdHigh = "tessaro-rewarded-high";
  std::string adUnitIdMiddle = "tessaro-rewarded-middle";
  std::string adUnitIdAll = "tessaro-rewarded-all";
  /// The advertisement loaded or loading for each unit; none at start.
  std::shared_ptr<RewardedAd> H1;
  std::shared_ptr<RewardedAd> M1;
  std::shared_ptr<RewardedAd> A1;
  /// The one `ShowRewardBasedVideo` shows.
  std::shared_ptr<RewardedAd> AdToShow;
  /// Running number of the analytics event of a granted reward.
  std::int32_t Adstimes = 0;

  RAD();
  void Awake() override;
  void OnDestroy() override;

  /// Called once the SDK has started: grants consent again, starts loading and restores
  /// the running number from "Adstimes".
  void RADStart();
  /// `LoadH1` now, `LoadM1` 1 s later, `LoadA1` 2 s later.
  void RequestAds();
  void LoadH1();
  /// Stops when the high unit has loaded.
  void LoadM1();
  /// Stops when the high or the middle unit has loaded.
  void LoadA1();
  /// A new rewarded advertisement of the unit with the three handlers subscribed, loading.
  /// Null when there is no SDK.
  std::shared_ptr<RewardedAd> CreateAndLoadRewardedAd(const std::string& adUnitId);
  /// `AdToShow` = the loaded one of highest priority; unchanged when none is loaded.
  void SetAds();
  /// Shows `AdToShow` if it is loaded; otherwise logs and loads again.
  void ShowRewardBasedVideo();
  [[nodiscard]] bool readyToShow() const;

  void HandleRewardedAdLoaded();
  /// Watched to the end: empties the trash (document and gauge), loads again, reports it.
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  /// Sends "RAdsShow" + `Adstimes` and stores the next number under "Adstimes".
  void NewEvent();
};

}  // namespace game
