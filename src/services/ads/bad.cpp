/*
 * Asks the SDK to start, then carries on in OnSdkStarted once it reports ready; isStart turns true
 * as the last step there.
 */
#include "services/ads/bad.h"

#include "services/ads/local_ad_network.h"
#include "services/ads/rad.h"

namespace game {

BAD::BAD() : sdk(std::make_unique<LocalAdNetwork>()) {}

void BAD::Awake() { BADs = this; }

void BAD::OnDestroy() {
  if (BADs == this) BADs = nullptr;
}

void BAD::Start() {
  engine::Ref<BAD> self(this);
  if (sdk) {
    sdk->SetAppPauseOnFullScreenAd(true);
    // The answer may come after this component is destroyed, so the callback tests a Ref instead
    // of using `this`.
    sdk->Initialize([self] {
      if (self) self->OnSdkStarted();
    });
  }
  if (bannerImg) bannerImg->SetActive(false);
}

void BAD::OnSdkStarted() {
  sdk->StartMediatedNetwork(MediatedNetwork::First);
  sdk->SetMediatedConsent(MediatedNetwork::First, true);
  sdk->SetMediatedConsent(MediatedNetwork::Second, true);
  if (RAD::RADs) RAD::RADs->RADStart();
  isStart = true;
}

}  // namespace game
