/*
 * Drives the advertisement panel on its own, without the reward logic behind it. Show takes one
 * callback for an advertisement watched to the end and one for the close, and the tests count the
 * calls of both while time passes and the close button is pressed. The countdown lasts five
 * seconds; closing before its end gives only the second call.
 */
#include "services/ads/house_ad_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_scene.h"
#include "game/common/localized_text.h"

namespace game::testing {
namespace {

class HouseAdPanelTest : public AdScene {
 protected:
  // A failed ASSERT here leaves only this helper, and the test that called it runs on.
  void Open() {
    ASSERT_TRUE(panel->Show([this] { ++watchedCalls; }, [this] { ++closedCalls; }));
  }
  [[nodiscard]] std::vector<int> ShownCards() const {
    std::vector<int> shown;
    for (int mode = 0; mode < 3; ++mode) {
      if (panel->modeCards[mode]->activeSelf()) shown.push_back(mode);
    }
    return shown;
  }

  int watchedCalls = 0;
  int closedCalls = 0;
};

TEST_F(HouseAdPanelTest, CountsDownTheSecondsThenOffersTheClose) {
  Open();
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), panel->gameObject()) << "raised above every screen";
  EXPECT_EQ(panel->closeLabel->text, LocalizedText("BtnSkip"));
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    engine.Step();
    // A text is recorded only when it differs from the last one, so the many frames that show "5"
    // leave a single entry.
    if (panel->countdownBadge->activeSelf() && (shown.empty() || shown.back() != panel->countdownText->text)) {
      shown.push_back(panel->countdownText->text);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(watchedCalls, 1);
  EXPECT_EQ(closedCalls, 0);
  EXPECT_FLOAT_EQ(panel->progressBar->fillAmount, 1.f);
  EXPECT_EQ(panel->closeLabel->text, LocalizedText("BtnClose"));
  PressClose();
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(watchedCalls, 1);
}

TEST_F(HouseAdPanelTest, ClosedEarlyItIsNeverWatched) {
  Open();
  engine.Advance(2.5);
  // 2.5 of 5 seconds is half the bar.
  EXPECT_NEAR(panel->progressBar->fillAmount, 0.5f, 0.02f);
  PressClose();
  engine.Advance(5.0);
  EXPECT_EQ(watchedCalls, 0);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FALSE(panel->content->activeSelf());
  PressClose();
  EXPECT_EQ(closedCalls, 1) << "a hidden panel takes no press";
}

TEST_F(HouseAdPanelTest, ASecondShowWhileOpenIsRefused) {
  Open();
  // The step of 10 tells the refused callbacks apart: a single call of either would turn the
  // expected 1 into 11.
  EXPECT_FALSE(panel->Show([this] { watchedCalls += 10; }, [this] { closedCalls += 10; }));
  engine.Advance(5.1);
  PressClose();
  EXPECT_EQ(watchedCalls, 1);
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(HouseAdPanelTest, AdvertisesTheTwoModesNotBeingPlayed) {
  // Cards are indexed hex 0, bomb 1, timer 2, and the two that remain take the slots in that
  // order.
  const std::vector<std::pair<GameMode, std::vector<int>>> cases{
      {GameMode::hex, {1, 2}}, {GameMode::bomb, {0, 2}}, {GameMode::timer, {0, 1}}};
  for (const auto& [playing, cards] : cases) {
    SCOPED_TRACE(GameModeName(playing));
    GamePlay::GamePlayMode = playing;
    Open();
    EXPECT_EQ(ShownCards(), cards);
    EXPECT_EQ(panel->modeCards[cards[0]]->transform().anchoredPosition(), panel->cardSlots[0]);
    EXPECT_EQ(panel->modeCards[cards[1]]->transform().anchoredPosition(), panel->cardSlots[1]);
    // The panel must be closed before the next case, since a Show while it is open is refused.
    panel->Close();
  }
}

}  // namespace
}  // namespace game::testing
