#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "services/ads/advertising_sdk.h"

namespace game {

/// Starts the advertising SDK and its two mediated networks when the game starts, then
/// hands over to `RAD`. Nothing is offered before `isStart`.
class BAD : public engine::Component {
 public:
  static inline BAD* BADs = nullptr;

  /// The SDK has finished starting.
  bool isStart = false;
  /// The banner placeholder; hidden at start and kept hidden.
  engine::Ref<engine::GameObject> bannerImg;
  /// The advertising SDK: the desktop's local ad network unless another is put here before
  /// the component starts.
  std::unique_ptr<AdvertisingSdk> sdk;

  BAD();
  void Awake() override;
  /// Asks the SDK to start (pausing the game while an advertisement is up) and hides the
  /// banner.
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSdkStarted();
};

}  // namespace game
