#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "services/ads/advertising_sdk.h"

namespace game {

/// How the local ad network behaves: its application identifier, which ad units fill, and
/// how long starting and loading take (real seconds on the engine clock).
struct LocalAdSettings {
  std::string applicationId = "tessaro-desktop-house-ads";
  /// Every unit fills unless this is off; then only `fillingUnits` do.
  bool fillAll = true;
  std::set<std::string> fillingUnits;
  float startSeconds = 0.5f;
  float loadSeconds = 1.5f;

  /// The settings with the fill taken from TESSARO_AD_FILL: unset or "all" fills every unit,
  /// "none" (or an empty value) fills none, otherwise a comma-separated list of the ad unit
  /// identifiers that fill.
  [[nodiscard]] static LocalAdSettings FromEnvironment();
  /// The fill rule of a TESSARO_AD_FILL value.
  void ParseFill(const std::string& value);
  [[nodiscard]] bool Fills(const std::string& adUnitId) const;
};

/// The desktop's advertising SDK: nothing leaves the machine. Its rewarded "video" is the
/// scene's house advertisement (`HouseAdPanel`); watching it to the end earns the reward.
/// Starting and loading answer after their delays; a unit that does not fill, or an
/// advertisement loaded before the network has started, stays unloaded.
/// With the pause option on, game time stands still while the panel is up.
class LocalAdNetwork : public AdvertisingSdk {
 public:
  explicit LocalAdNetwork(LocalAdSettings settings = LocalAdSettings::FromEnvironment());

  void SetAppPauseOnFullScreenAd(bool pause) override;
  void Initialize(std::function<void()> onStarted) override;
  void StartMediatedNetwork(MediatedNetwork network) override;
  void SetMediatedConsent(MediatedNetwork network, bool granted) override;
  [[nodiscard]] std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

  /// The settings; a change applies to loads that finish from then on.
  [[nodiscard]] LocalAdSettings& settings();
  [[nodiscard]] const LocalAdSettings& settings() const;
  [[nodiscard]] bool pausesAppOnFullScreenAd() const;
  [[nodiscard]] bool started() const;
  [[nodiscard]] bool networkStarted(MediatedNetwork network) const;
  [[nodiscard]] bool consentGranted(MediatedNetwork network) const;
  /// Rewarded advertisements made so far, per unit.
  [[nodiscard]] int createdCount(const std::string& adUnitId) const;

  /// Shared with the advertisements it made, which may outlive the network.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace game
