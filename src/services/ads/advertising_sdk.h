#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/rewarded_ad.h"

namespace game {

/// The two advertising networks the SDK mediates, in the order they are started.
enum class MediatedNetwork { First, Second };

/// What the game asks of an advertising SDK with mediated networks. Main thread only; every
/// answer comes back on the main thread.
class AdvertisingSdk {
 public:
  virtual ~AdvertisingSdk() = default;

  /// Whether the game stands still while a full-screen advertisement is up.
  virtual void SetAppPauseOnFullScreenAd(bool pause) = 0;
  /// Starts the SDK; `onStarted` runs once it is ready.
  virtual void Initialize(std::function<void()> onStarted) = 0;
  /// Starts a mediated network.
  virtual void StartMediatedNetwork(MediatedNetwork network) = 0;
  /// Records the player's consent for a mediated network.
  virtual void SetMediatedConsent(MediatedNetwork network, bool granted) = 0;
  /// A new, unloaded rewarded advertisement of the unit.
  [[nodiscard]] virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace game
