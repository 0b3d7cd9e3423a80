/*
 * Follows the rewarded advertisement through the real scene, from the SDK's start to the emptied
 * trash. RAD requests units of falling priority, offers the best one loaded, and on a watched
 * advertisement empties the trash, logs a numbered event and stores the next number. AdScene has
 * already started the game but not yet the network, so a test must let several seconds pass before
 * an advertisement is ready. Closing the panel sets the game running again and loads a
 * replacement.
 */
#include "services/ads/rad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_scene.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"

namespace game::testing {
namespace {

using AdTest = AdScene;

TEST_F(AdTest, NothingLoadsBeforeTheSdkHasStarted) {
  EXPECT_FALSE(banner->activeSelf()) << "the banner placeholder is hidden at start";
  EXPECT_TRUE(network->pausesAppOnFullScreenAd());
  // The checks at 0.4 and 0.6 seconds enclose the SDK's start; before it no unit may even be
  // created.
  engine.Advance(0.4);
  EXPECT_FALSE(bad->isStart);
  EXPECT_EQ(network->createdCount(rad->adUnitIdHigh), 0);
  EXPECT_FALSE(network->networkStarted(MediatedNetwork::First));

  engine.Advance(0.2);
  EXPECT_TRUE(bad->isStart);
  EXPECT_TRUE(network->networkStarted(MediatedNetwork::First));
  EXPECT_FALSE(network->networkStarted(MediatedNetwork::Second)) << "only its consent is set";
  EXPECT_TRUE(network->consentGranted(MediatedNetwork::First));
  EXPECT_TRUE(network->consentGranted(MediatedNetwork::Second));
  EXPECT_EQ(network->createdCount(rad->adUnitIdHigh), 1) << "the high unit loads at once";
  EXPECT_EQ(network->createdCount(rad->adUnitIdMiddle), 0) << "the middle one a second later";
}

TEST_F(AdTest, ARewardWatchedToTheEndEmptiesAFullTrashAndTheDocumentsCount) {
  FillTrash();
  ASSERT_EQ(trash->trashNum, 10);
  ASSERT_EQ(document->FixedValue("trashNum", "trashNum"), "10");
  // Covers the SDK's start and the load after it.
  engine.Advance(5.0);
  ASSERT_TRUE(rad->readyToShow());

  rad->ShowRewardBasedVideo();
  ASSERT_TRUE(panel->isShowing());
  EXPECT_TRUE(panel->content->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 0.f) << "the game stands still while the advertisement is up";
  // The countdown runs on although the time scale is 0, so it must not be driven by scaled game
  // time. With 0.1 seconds left the display still reads 1, as the seconds are rounded up.
  engine.Advance(4.9);
  EXPECT_EQ(trash->trashNum, 10) << "not watched to the end yet";
  EXPECT_EQ(panel->secondsLeft(), 1);

  engine.Advance(0.2);
  EXPECT_TRUE(panel->watched());
  EXPECT_EQ(trash->trashNum, 0);
  EXPECT_FLOAT_EQ(trash->trash->value(), 0.f);
  EXPECT_EQ(document->FixedValue("trashNum", "trashNum"), "0");
  // The event carries the number before it is raised: 0 is logged and 1 is stored.
  EXPECT_EQ(LoggedEvents(analyticsLog), std::vector<std::string>{"RAdsShow0"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Adstimes"), 1);
  EXPECT_TRUE(panel->isShowing()) << "the panel stays until it is closed";

  PressClose();
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(panel->content->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  EXPECT_EQ(trash->trashNum, 0);
}

TEST_F(AdTest, ClosedEarlyTheAdvertisementGrantsNothing) {
  FillTrash();
  engine.Advance(5.0);
  ASSERT_TRUE(rad->readyToShow());
  // Taken before the show, so that the one request made by the close can be told from earlier
  // ones.
  const int highAds = network->createdCount(rad->adUnitIdHigh);

  rad->ShowRewardBasedVideo();
  engine.Advance(3.0);
  PressClose();
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  // Runs past the moment the reward would have come, and long enough for the replacement to load.
  engine.Advance(10.0);
  EXPECT_EQ(trash->trashNum, 10);
  EXPECT_EQ(document->FixedValue("trashNum", "trashNum"), "10");
  EXPECT_TRUE(LoggedEvents(analyticsLog).empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Adstimes"));
  EXPECT_EQ(network->createdCount(rad->adUnitIdHigh), highAds + 1) << "the close loads a fresh one";
  EXPECT_TRUE(rad->readyToShow());
}

TEST_F(AdTest, RunningNumbersOfTheRewardEventGoOnFromTheStore) {
  for (const std::string expected : {"RAdsShow0", "RAdsShow1"}) {
    SCOPED_TRACE(expected);
    // In the second round this wait covers the load of the advertisement requested by the previous
    // close.
    engine.Advance(5.0);
    ASSERT_TRUE(rad->readyToShow());
    rad->ShowRewardBasedVideo();
    engine.Advance(5.1);
    PressClose();
    EXPECT_EQ(LoggedEvents(analyticsLog).back(), expected);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Adstimes"), 2);
}

/// A later run on a store whose "Adstimes" is 3 starts counting at 4.
class LaterRunAdTest : public AdScene {
 protected:
  // Runs after AdScene has stepped its first frame; the 4 expected below means RAD reads the store
  // later than that.
  LaterRunAdTest() { engine::PlayerPrefs::SetInt("Adstimes", 3); }
};

TEST_F(LaterRunAdTest, ContinuesFromTheStoredNumberPlusOne) {
  engine.Advance(5.0);
  EXPECT_EQ(rad->Adstimes, 4);
  rad->ShowRewardBasedVideo();
  engine.Advance(5.1);
  EXPECT_EQ(LoggedEvents(analyticsLog), std::vector<std::string>{"RAdsShow4"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Adstimes"), 5);
}

struct FillCase {
  const char* name;
  std::string fill;   // which units fill: "high", "middle", "all" stand for the units
  std::string shown;  // the unit whose advertisement is shown; empty when none
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

// Turns a case's word into the scene's unit ids, joined by a comma as ParseFill expects. "all" and
// "none" are ParseFill's own words and pass through unchanged.
std::string UnitsOf(const std::string& fill, const RAD& rad) {
  if (fill == "high") return rad.adUnitIdHigh;
  if (fill == "middle") return rad.adUnitIdMiddle;
  if (fill == "lowest") return rad.adUnitIdAll;
  if (fill == "middle+lowest") return rad.adUnitIdMiddle + "," + rad.adUnitIdAll;
  return fill;
}

class AdFillTest : public AdScene, public ::testing::WithParamInterface<FillCase> {
 protected:
  // The unit ids are known only once the scene's RAD exists, so the base starts with "none" and
  // the real fill is set here. That is still in time, since no unit is created before the SDK
  // starts.
  AdFillTest() : AdScene("none") { network->settings().ParseFill(UnitsOf(GetParam().fill, *rad)); }
};

TEST_P(AdFillTest, TheLoadedAdvertisementOfHighestPriorityIsShown) {
  const FillCase& c = GetParam();
  FillTrash();
  engine.Advance(6.0);
  rad->ShowRewardBasedVideo();
  if (c.shown.empty()) {
    EXPECT_FALSE(rad->readyToShow());
    EXPECT_FALSE(panel->isShowing());
    // Counted after the first empty show, which may itself have asked for a load, so the
    // difference of 1 belongs to the second show alone.
    const int highAds = network->createdCount(rad->adUnitIdHigh);
    rad->ShowRewardBasedVideo();
    EXPECT_EQ(network->createdCount(rad->adUnitIdHigh), highAds + 1) << "a show with nothing ready loads again";
    engine.Advance(6.0);
    EXPECT_EQ(trash->trashNum, 10);
    return;
  }
  ASSERT_TRUE(panel->isShowing());
  ASSERT_TRUE(rad->AdToShow);
  EXPECT_EQ(rad->AdToShow->adUnitId(), UnitsOf(c.shown, *rad));
  engine.Advance(5.1);
  EXPECT_EQ(trash->trashNum, 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Units, AdFillTest,
                         ::testing::Values(FillCase{"Every", "all", "high"},
                                           FillCase{"OnlyTheLowest", "lowest", "lowest"},
                                           FillCase{"OnlyTheMiddle", "middle", "middle"},
                                           FillCase{"MiddleAndLowest", "middle+lowest", "middle"},
                                           FillCase{"None", "none", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, AHighUnitThatLoadsAfterALowerOneIsTheOneShown) {
  // Only the lowest unit fills at first, so it becomes the one on offer until the high unit loads
  // after the second request.
  network->settings().ParseFill(rad->adUnitIdAll);
  engine.Advance(6.0);
  ASSERT_TRUE(rad->readyToShow());
  ASSERT_EQ(rad->AdToShow->adUnitId(), rad->adUnitIdAll);

  network->settings().ParseFill("all");
  rad->RequestAds();
  engine.Advance(2.0);
  ASSERT_TRUE(rad->AdToShow);
  EXPECT_EQ(rad->AdToShow->adUnitId(), rad->adUnitIdHigh);
  EXPECT_TRUE(rad->A1->IsLoaded()) << "the lower one stays loaded, unused";
}

}  // namespace
}  // namespace game::testing
