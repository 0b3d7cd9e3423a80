/*
 * Loads rewarded advertisements in three priority tiers, H1 before M1 before A1, and keeps the
 * best loaded one in AdToShow. A request tries the top tier at once and the lower ones 1 and 2
 * seconds later, each skipped if a higher tier has loaded by then. Events from an advertisement
 * come back through the Handle methods, which select again or start another request.
 */
#include "services/ads/rad.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/player_prefs.h"
#include "services/ads/bad.h"
#include "services/analytics/data_manager.h"

namespace game {
namespace {
bool Loaded(const std::shared_ptr<RewardedAd>& ad) { return ad && ad->IsLoaded(); }
}  // namespace

RAD::RAD() {
  // Invoke finds these by name, so the strings must match those in RequestAds.
  RegisterInvokable("LoadH1", [this] { LoadH1(); });
  RegisterInvokable("LoadM1", [this] { LoadM1(); });
  RegisterInvokable("LoadA1", [this] { LoadA1(); });
}

void RAD::Awake() { RADs = this; }

void RAD::OnDestroy() {
  if (RADs == this) RADs = nullptr;
}

void RAD::RADStart() {
  if (BAD::BADs && BAD::BADs->sdk) {
    BAD::BADs->sdk->SetMediatedConsent(MediatedNetwork::First, true);
    BAD::BADs->sdk->SetMediatedConsent(MediatedNetwork::Second, true);
  }
  RequestAds();
  if (const int stored = engine::PlayerPrefs::GetInt("Adstimes", 0); stored != 0) Adstimes = stored + 1;
}

void RAD::RequestAds() {
  LoadH1();
  Invoke("LoadM1", 1.f);
  Invoke("LoadA1", 2.f);
}

void RAD::LoadH1() {
  if (!Loaded(H1)) H1 = CreateAndLoadRewardedAd(adUnitIdHigh);
  SetAds();
}

void RAD::LoadM1() {
  if (Loaded(H1)) return;
  if (!Loaded(M1)) M1 = CreateAndLoadRewardedAd(adUnitIdMiddle);
  SetAds();
}

void RAD::LoadA1() {
  if (Loaded(H1) || Loaded(M1)) return;
  if (!Loaded(A1)) A1 = CreateAndLoadRewardedAd(adUnitIdAll);
  SetAds();
}

std::shared_ptr<RewardedAd> RAD::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  AdvertisingSdk* sdk = BAD::BADs ? BAD::BADs->sdk.get() : nullptr;
  if (!sdk) {
    engine::LogWarning("services", "no advertising SDK to load '{}'", adUnitId);
    return nullptr;
  }
  std::shared_ptr<RewardedAd> ad = sdk->CreateRewardedAd(adUnitId);
  // The advertisement may outlive this component (the panel holds it while it shows).
  engine::Ref<RAD> self(this);
  // Listeners are attached before LoadAd, so an answer given during that call is not missed.
  ad->OnAdLoaded.AddListener([self] {
    if (self) self->HandleRewardedAdLoaded();
  });
  ad->OnUserEarnedReward.AddListener([self] {
    if (self) self->HandleUserEarnedReward();
  });
  ad->OnAdClosed.AddListener([self] {
    if (self) self->HandleRewardedAdClosed();
  });
  ad->LoadAd();
  return ad;
}

void RAD::SetAds() {
  // Lowest priority first: the last loaded one wins.
  for (const std::shared_ptr<RewardedAd>* ad : {&A1, &M1, &H1}) {
    // With A1 and H1 loaded, H1 is chosen. With none loaded, AdToShow keeps its earlier value,
    // which is why readers test it with Loaded.
    if (Loaded(*ad)) AdToShow = *ad;
  }
}

void RAD::ShowRewardBasedVideo() {
  if (Loaded(AdToShow)) {
    AdToShow->Show();
    return;
  }
  engine::LogInfo("services", "Reward based video ad is not ready yet");
  RequestAds();
}

bool RAD::readyToShow() const { return Loaded(AdToShow); }

void RAD::HandleRewardedAdLoaded() { SetAds(); }

void RAD::HandleUserEarnedReward() {
  OnUserEarnedReward.Invoke();
  RequestAds();
  NewEvent();
}

void RAD::HandleRewardedAdClosed() { RequestAds(); }

void RAD::NewEvent() {
  // The name takes the count before it is raised: at 3 it uploads "RAdsShow3" and stores 4.
  const std::string eventName = "RAdsShow" + std::to_string(Adstimes);
  ++Adstimes;
  if (DataManager::instance) DataManager::instance->DataUpload(eventName);
  engine::PlayerPrefs::SetInt("Adstimes", Adstimes);
}

}  // namespace game
