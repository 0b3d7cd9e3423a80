#include "services/ads/local_ad_network.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"

namespace game::testing {
namespace {

struct FillCase {
  std::optional<std::string> environment;  // none: TESSARO_AD_FILL unset
  bool fillAll;
  std::set<std::string> units;
};

// An unset variable fills every unit, while an empty one fills none. A list is split at commas,
// trimmed, and its blank entries dropped: " unit-a , ,unit-b," gives two units.
TEST(LocalAdSettingsTest, TheFillComesFromTheEnvironment) {
  const FillCase cases[] = {
      {std::nullopt, true, {}},
      {"all", true, {}},
      {" all ", true, {}},
      {"none", false, {}},
      {"", false, {}},
      {"tessaro-rewarded-all", false, {"tessaro-rewarded-all"}},
      {" unit-a , ,unit-b,", false, {"unit-a", "unit-b"}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.environment.value_or("(unset)"));
    if (c.environment) {
      setenv("TESSARO_AD_FILL", c.environment->c_str(), 1);
    } else {
      unsetenv("TESSARO_AD_FILL");
    }
    const LocalAdSettings settings = LocalAdSettings::FromEnvironment();
    EXPECT_EQ(settings.fillAll, c.fillAll);
    EXPECT_EQ(settings.fillingUnits, c.units);
    for (const std::string& unit : c.units) EXPECT_TRUE(settings.Fills(unit));
    // A unit the list does not name fills only when all do.
    EXPECT_EQ(settings.Fills("some-other-unit"), c.fillAll);
  }
  // The environment belongs to the whole process, so the last case must not reach later tests.
  unsetenv("TESSARO_AD_FILL");
}

class LocalAdNetworkTest : public ::testing::Test {
 protected:
  LocalAdNetworkTest() {
    engine::PlayerPrefs::UseMemory();
    network.Initialize([this] { ++started; });
    // Passes the start delay, which ends between 0.4 and 0.6 seconds, so the tests can load at
    // once.
    engine.Advance(0.6);
  }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  LocalAdNetwork network{LocalAdSettings{}};
  int started = 0;
};

TEST(LocalAdNetworkStartTest, NothingLoadsBeforeTheNetworkHasStarted) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  LocalAdNetwork network{LocalAdSettings{}};
  std::shared_ptr<RewardedAd> early = network.CreateRewardedAd("unit");
  early->LoadAd();
  int started = 0;
  network.Initialize([&] { ++started; });
  engine.Advance(0.4);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(network.started());
  engine.Advance(0.2);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(network.started());
  // Twice the usual load time: a load asked too early is dropped, not kept for later.
  engine.Advance(3.0);
  EXPECT_FALSE(early->IsLoaded()) << "its load was asked before the start";
}

TEST_F(LocalAdNetworkTest, LoadsAfterItsDelayAndIsUsedUpByTheShow) {
  std::shared_ptr<RewardedAd> ad = network.CreateRewardedAd("unit");
  int loaded = 0;
  ad->OnAdLoaded.AddListener([&] { ++loaded; });
  ad->LoadAd();
  ad->LoadAd();
  // The checks at 1.4 and 1.6 seconds enclose the load delay.
  engine.Advance(1.4);
  EXPECT_FALSE(ad->IsLoaded());
  engine.Advance(0.2);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(loaded, 1) << "a second load while loading changes nothing";

  int rewards = 0;
  int closes = 0;
  ad->OnUserEarnedReward.AddListener([&] { ++rewards; });
  ad->OnAdClosed.AddListener([&] { ++closes; });
  // With pausing switched on, the time scale of 1 below shows that a show without a panel does not
  // leave the game frozen.
  network.SetAppPauseOnFullScreenAd(true);
  // No panel in this scene: the show ends at once, unrewarded, and the game runs on.
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  engine.Step();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  ad->Show();
  engine.Step();
  EXPECT_EQ(closes, 1) << "a used advertisement does not show again";
}

TEST_F(LocalAdNetworkTest, AUnitThatDoesNotFillStaysUnloaded) {
  network.settings().ParseFill("other");
  std::shared_ptr<RewardedAd> ad = network.CreateRewardedAd("unit");
  int loaded = 0;
  ad->OnAdLoaded.AddListener([&] { ++loaded; });
  ad->LoadAd();
  // Well past the load delay, so a late load would be noticed.
  engine.Advance(3.0);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(loaded, 0);
}

}  // namespace
}  // namespace game::testing
