#include "rules_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot {
namespace {

std::string Line(const GameResult& game) {
  return "score " + std::to_string(game.score) + " moves " + std::to_string(game.moves) + " lines " +
         std::to_string(game.lines) + " reason " + game.reason;
}

// The bot's quick games on the rules for a few seeds, pinned: a change to its judgement, to the
// rules or to what a seed deals shows here as a changed line, and must be a deliberate one.
// (The screen bot must print the same lines: the bots-agree test.)
TEST(RulesPlayer, PlaysTheGoldenGamesOfAFewSeeds) {
  struct Case {
    const char* mode;
    std::uint64_t seed;
    std::vector<std::string> games;
  };
  const Case cases[] = {
      {"hex", 1, {"score 4090 moves 59 lines 24 reason no-place", "score 2900 moves 44 lines 16 reason no-place"}},
      {"hex", 7, {"score 11100 moves 143 lines 65 reason no-place", "score 1360 moves 23 lines 7 reason no-place"}},
      {"bomb", 1, {"score 560 moves 12 lines 2 reason bomb", "score 630 moves 11 lines 3 reason bomb"}},
      {"bomb", 7, {"score 1860 moves 26 lines 11 reason bomb", "score 530 moves 11 lines 2 reason bomb"}},
      {"timer", 7, {"score 4100 moves 60 lines 24 reason time-out", "score 1750 moves 29 lines 9 reason no-place"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " seed " << c.seed);
    const Chooser chooser(ChooserKind::Quick, c.mode);
    RulesPlayer player(c.mode, c.seed, kDefaultMoveSeconds, chooser);
    std::string error;
    ASSERT_TRUE(player.ready(error)) << error;
    for (const std::string& expected : c.games) {
      const GameResult game = player.PlayGame();
      EXPECT_TRUE(game.failure.empty()) << game.failure;
      EXPECT_EQ(Line(game), expected);
    }
  }
}

TEST(RulesPlayer, RefusesAnUnknownMode) {
  const Chooser chooser(ChooserKind::Quick, "hex");
  RulesPlayer player("tetris", 1, kDefaultMoveSeconds, chooser);
  std::string error;
  EXPECT_FALSE(player.ready(error));
  EXPECT_NE(error.find("tetris"), std::string::npos);
}

}  // namespace
}  // namespace bot
