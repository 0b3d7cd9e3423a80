/*
 * Simulates a rewarded-ad SDK in process: starting and loading are timed callbacks on
 * ServiceDispatcher, and a show is handed to HouseAdPanel. The network and the advertisements it
 * makes share one State, so an advertisement sees later changes to the settings and still works
 * after the network object is gone. Initialize has to have answered before LoadAd has any effect.
 * A load then ends in FinishLoading, which raises OnAdLoaded if the unit fills, and a show ends in
 * OnAdClosed.
 */
#include "services/ads/local_ad_network.h"

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/house_ad_panel.h"
#include "services/service_dispatcher.h"

namespace game {

struct LocalAdNetwork::State {
  LocalAdSettings settings;
  bool pauseApp = false;
  bool started = false;
  std::array<bool, 2> networkStarted{};
  std::array<bool, 2> consent{};
  std::map<std::string, int> created;
};

namespace {

constexpr const char* kCategory = "services";

// Strips spaces and tabs at both ends only: for " a b " first is 1 and the last match 3, so 3
// characters, "a b", remain. Blank text returns early because substr would throw on npos.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::size_t Index(MediatedNetwork network) { return network == MediatedNetwork::First ? 0 : 1; }

// One rewarded advertisement of the local network; its "video" is the house advertisement.
class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(std::string adUnitId, std::shared_ptr<LocalAdNetwork::State> network)
      : adUnitId_(std::move(adUnitId)), network_(std::move(network)) {}

  void LoadAd() override {
    // A load asked for too early is dropped, not queued; the caller has to ask again after the
    // start.
    if (!network_->started) {
      engine::LogInfo(kCategory, "the ad network has not started: '{}' stays unloaded", adUnitId_);
      return;
    }
    // Once loaded or shown, the object never loads again. After a load that did not fill, all
    // three flags are false, so another try is allowed.
    if (loading_ || loaded_ || shown_) return;
    loading_ = true;
    // Held weakly, so an advertisement its owner drops during the delay is destroyed and raises no
    // event.
    std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
    ServiceDispatcher::Post(network_->settings.loadSeconds, [weak] {
      if (auto ad = weak.lock()) ad->FinishLoading();
    });
  }

  [[nodiscard]] bool IsLoaded() const override { return loaded_ && !shown_; }

  void Show() override {
    if (!IsLoaded()) {
      engine::LogWarning(kCategory, "the advertisement of '{}' is not loaded", adUnitId_);
      return;
    }
    // Set before the panel is asked, so a second Show is refused at once and even a failed show
    // uses the advertisement up.
    shown_ = true;
    // The callbacks own the advertisement, because its owner may replace it while the panel is
    // still showing it.
    std::shared_ptr<LocalRewardedAd> self = shared_from_this();
    HouseAdPanel* panel = HouseAdPanel::instance;
    // Option and time scale are captured together, so closing undoes exactly what this show did,
    // even if the option changes meanwhile: a scale of 0.5 goes to 0 and back to 0.5.
    const bool pause = network_->pauseApp;
    const float timeScale = engine::Time::timeScale;
    auto onWatched = [self] { self->OnUserEarnedReward.Invoke(); };
    auto onClosed = [self, pause, timeScale] {
      if (pause) engine::Time::timeScale = timeScale;
      self->OnAdClosed.Invoke();
    };
    if (pause) engine::Time::timeScale = 0.f;
    if (!panel || !panel->Show(onWatched, onClosed)) {
      // Nothing could be put on screen: the show ends at once, without a reward.
      engine::LogError(kCategory, "no advertisement panel to show the advertisement of '{}'", adUnitId_);
      // Posted, so OnAdClosed arrives after Show has returned; this callback also restores the
      // time scale frozen above.
      ServiceDispatcher::Post(0.f, onClosed);
    }
  }

  [[nodiscard]] const std::string& adUnitId() const override { return adUnitId_; }

 private:
  void FinishLoading() {
    loading_ = false;
    // The fill is decided when the delay ends, so a settings change made during the load still
    // counts.
    if (!network_->settings.Fills(adUnitId_)) {
      engine::LogInfo(kCategory, "no advertisement to fill '{}'", adUnitId_);
      return;
    }
    loaded_ = true;
    OnAdLoaded.Invoke();
  }

  std::string adUnitId_;
  std::shared_ptr<LocalAdNetwork::State> network_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
};

}  // namespace

LocalAdSettings LocalAdSettings::FromEnvironment() {
  LocalAdSettings settings;
  if (const char* fill = std::getenv("TESSARO_AD_FILL")) settings.ParseFill(fill);
  return settings;
}

void LocalAdSettings::ParseFill(const std::string& value) {
  const std::string all = Trimmed(value);
  fillingUnits.clear();
  // The match is exact: "a, b,," gives the units "a" and "b", while "ALL" would be taken as a unit
  // identifier.
  fillAll = all == "all";
  if (fillAll || all == "none") return;
  std::stringstream list(all);
  std::string unit;
  while (std::getline(list, unit, ',')) {
    if (unit = Trimmed(unit); !unit.empty()) fillingUnits.insert(unit);
  }
}

bool LocalAdSettings::Fills(const std::string& adUnitId) const { return fillAll || fillingUnits.contains(adUnitId); }

LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings) : state_(std::make_shared<State>()) {
  state_->settings = std::move(settings);
}

void LocalAdNetwork::SetAppPauseOnFullScreenAd(bool pause) { state_->pauseApp = pause; }

void LocalAdNetwork::Initialize(std::function<void()> onStarted) {
  engine::LogInfo(kCategory, "starting the local ad network '{}'", state_->settings.applicationId);
  std::weak_ptr<State> weak = state_;
  ServiceDispatcher::Post(state_->settings.startSeconds, [weak, onStarted = std::move(onStarted)] {
    auto state = weak.lock();
    if (!state) return;
    // Set before the callback runs, so that onStarted can already load advertisements.
    state->started = true;
    if (onStarted) onStarted();
  });
}

void LocalAdNetwork::StartMediatedNetwork(MediatedNetwork network) { state_->networkStarted[Index(network)] = true; }

void LocalAdNetwork::SetMediatedConsent(MediatedNetwork network, bool granted) {
  state_->consent[Index(network)] = granted;
}

std::shared_ptr<RewardedAd> LocalAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
  ++state_->created[adUnitId];
  return std::make_shared<LocalRewardedAd>(adUnitId, state_);
}

LocalAdSettings& LocalAdNetwork::settings() { return state_->settings; }
const LocalAdSettings& LocalAdNetwork::settings() const { return state_->settings; }
bool LocalAdNetwork::pausesAppOnFullScreenAd() const { return state_->pauseApp; }
bool LocalAdNetwork::started() const { return state_->started; }
bool LocalAdNetwork::networkStarted(MediatedNetwork network) const { return state_->networkStarted[Index(network)]; }
bool LocalAdNetwork::consentGranted(MediatedNetwork network) const { return state_->consent[Index(network)]; }

int LocalAdNetwork::createdCount(const std::string& adUnitId) const {
  const auto found = state_->created.find(adUnitId);
  return found == state_->created.end() ? 0 : found->second;
}

}  // namespace game
