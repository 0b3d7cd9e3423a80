// The daily game is a category of its own: its scored game counts in the daily's statistics
// and best, never the plain mode's, and a daily game played again for fun counts nowhere.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/player_prefs.h"
#include "game/common/localized_text.h"
#include "game/records/records_store.h"
#include "records_harness.h"
#include "ui/daily_challenge.h"
#include "ui/game_statistics.h"
#include "ui/settings.h"
#include "ui/statistics_screen.h"

namespace app::testing {
namespace {

using game::ModeStatistics;
using rules::ReplayKind;

class DailyStatisticsScenario : public RecordsHarness {
 protected:
  ~DailyStatisticsScenario() override { game::DailyChallenge::dateOverride.reset(); }

  void LaunchOn(const char* date, const char* mode) {
    game::DailyChallenge::dateOverride = rules::ParseDate(date);
    LaunchAndSettle(mode);
  }
  /// Every stored figure a finished game may change.
  [[nodiscard]] static std::string Figures() {
    std::string text;
    for (const ReplayKind kind : {ReplayKind::Hex, ReplayKind::Daily}) {
      const ModeStatistics s = ModeStatistics::Read(kind);
      text += std::string(rules::ReplayKindName(kind)) + ": " + std::to_string(s.played) + " " +
              std::to_string(s.bestScore) + " " + std::to_string(s.totalScore) + " " + std::to_string(s.totalLines) +
              " " + std::to_string(s.longestGameInMoves) + " " + std::to_string(s.coached) + "; ";
    }
    return text + "bestscore_hex " + std::to_string(engine::PlayerPrefs::GetInt("bestscore_hex", 0)) + ", daily_best " +
           std::to_string(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey, 0));
  }
};

TEST_F(DailyStatisticsScenario, TheScoredDailyCountsAsADailyAndAGameForFunCountsNowhere) {
  LaunchOn("2027-01-05", "daily");
  PlayToTheEnd();
  const std::int32_t score = controller().Score;
  const ModeStatistics daily = ModeStatistics::Read(ReplayKind::Daily);
  EXPECT_EQ(daily.played, 1);
  EXPECT_EQ(daily.bestScore, score);
  EXPECT_GT(daily.longestGameInMoves, 3);
  EXPECT_EQ(ModeStatistics::Read(ReplayKind::Hex).played, 0) << "the daily is not a plain game";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", 0), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey, 0), score);
  const std::string afterTheScoredGame = Figures();

  // Retry plays the day's pieces for fun; the game screen shows the daily's best.
  Retry();
  EXPECT_EQ(controller().txtBestScore->text, game::LocalizedFormat("TxtBestNum", score));
  PlayToTheEnd();
  EXPECT_EQ(Figures(), afterTheScoredGame) << "a game for fun";

  // The statistics open on the daily's page: its record and its streak.
  game::RateUsManger::instance->RateUIHide();
  engine().Advance(0.8);
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  screen.UIShow();
  engine().Advance(0.6);
  EXPECT_EQ(screen.page(), ReplayKind::Daily);
  EXPECT_EQ(screen.modeTitle->text, "Daily");
  EXPECT_EQ(screen.values[0]->text, "1");
  EXPECT_EQ(screen.values[1]->text, std::to_string(score));
  EXPECT_TRUE(screen.streak->gameObject()->activeInHierarchy());
  EXPECT_EQ(screen.streak->text, "1");
  screen.NextPage(1);
  EXPECT_EQ(screen.page(), ReplayKind::Hex) << "the pages wrap round";
  EXPECT_EQ(screen.values[0]->text, "0");
  EXPECT_FALSE(screen.streak->gameObject()->activeInHierarchy()) << "a plain mode has no streak";

  // A plain game afterwards counts as plain only.
  LaunchOn("2027-01-05", "hex");
  PlayToTheEnd();
  EXPECT_EQ(ModeStatistics::Read(ReplayKind::Hex).played, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", 0), controller().Score);
  EXPECT_EQ(ModeStatistics::Read(ReplayKind::Daily).played, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey, 0), score);
}

// Starting the scored attempt over would deal the same pieces once more for a second try:
// the new game is for fun, as one opened from the card again is.
TEST_F(DailyStatisticsScenario, ARestartedDailyIsPlayedForFun) {
  LaunchOn("2027-01-05", "daily");
  ASSERT_TRUE(game::DailyChallenge::instance->scored());
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(0.5);
  const std::string before = Figures();
  game::Settings::RestartGame();
  engine().Advance(1.0);
  EXPECT_FALSE(game::DailyChallenge::instance->scored());
  PlayToTheEnd();
  EXPECT_EQ(Figures(), before);
  EXPECT_TRUE(game::RecordsStore::Best(ReplayKind::Daily).empty());
  EXPECT_EQ(game::RecordsStore::Recent(ReplayKind::Daily).size(), 1u) << "kept to watch";
}

// The daily's best was kept for the card before the daily had a record of its own: its page
// shows that best too, until the page is reset.
TEST_F(DailyStatisticsScenario, TheDailyPageShowsTheBestTheCardShows) {
  engine::PlayerPrefs::SetInt(game::DailyChallenge::kBestKey, 5120);
  LaunchOn("2027-01-05", "hex");
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  screen.UIShow();
  screen.NextPage(-1);
  ASSERT_EQ(screen.page(), ReplayKind::Daily);
  EXPECT_EQ(screen.values[0]->text, "0");
  EXPECT_EQ(screen.values[1]->text, "5120");
  screen.ConfirmReset();
  EXPECT_EQ(screen.values[1]->text, "0") << "counted since the reset";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey, 0), 5120) << "the card keeps its best";
}

}  // namespace
}  // namespace app::testing
