#pragma once

#include <string>

#include "engine/ui/event.h"

namespace game {

/// One rewarded advertisement of one ad unit, as an advertising SDK hands it out. It loads
/// once, can be shown once, and is used up by the show. Its events arrive on the main thread:
/// loaded (the load filled), reward earned (watched to the end), closed (the player left it,
/// rewarded or not). A load that does not fill sends nothing.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  /// Starts loading with the default request; the answer comes later.
  virtual void LoadAd() = 0;
  /// Whether it has loaded and has not been shown yet.
  [[nodiscard]] virtual bool IsLoaded() const = 0;
  /// Shows it full screen; nothing (logged) unless it is loaded.
  virtual void Show() = 0;
  [[nodiscard]] virtual const std::string& adUnitId() const = 0;

  engine::Event<> OnAdLoaded;
  engine::Event<> OnUserEarnedReward;
  engine::Event<> OnAdClosed;
};

}  // namespace game
