/*
 * Checks that a RunningReplay written to text reads back equal, and that damaged or out-of-range
 * text is refused with an error message. Running() supplies the sample both tests start from. The
 * refusal cases find and replace pieces of its written text, so the sample's numbers and the
 * search strings have to change together.
 */
#include "game/records/running_replay.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

RunningReplay Running() {
  RunningReplay running;
  running.replay.kind = rules::ReplayKind::Timer;
  running.replay.seed = 77;
  running.replay.draws = 40;
  running.replay.played = {2027, 1, 5};
  running.replay.steps = {{rules::ReplayStep::Kind::Place, 1, 30, 1200}, {rules::ReplayStep::Kind::Undo, -1, -1, 1900}};
  running.replay.result = {250, 1, 1};
  // Must not fall below replay.draws, here 40: the refusal test shows that 39, one less, is not
  // accepted.
  running.sourceDraws = 131;
  running.clockMs = 2400;
  running.scoredDaily = false;
  return running;
}

TEST(RunningReplay, ReadsBackWhatItWrites) {
  for (const bool scored : {false, true}) {
    RunningReplay running = Running();
    running.scoredDaily = scored;
    std::string error;
    const std::optional<RunningReplay> read = ReadRunningReplay(WriteRunningReplay(running), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, running);
  }
}

// Whatever the store holds that we did not write is refused, never half taken.
TEST(RunningReplay, RefusesATextItDidNotWrite) {
  const std::string good = WriteRunningReplay(Running());
  const auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    // A search string missing from the text makes find return npos, and replace then throws
    // std::out_of_range, so a stale case fails instead of testing the good text.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  for (const Case& c :
       {Case{"empty", ""}, Case{"another header", replace("running 1", "running 2")},
        Case{"a negative source", replace("source 131", "source -131")},
        Case{"a source before the game's first draw", replace("source 131", "source 39")},
        Case{"a clock that is no number", replace("clock 2400", "clock 24x")},
        Case{"a scored flag past 1", replace("scored 0", "scored 2")},
        Case{"a line missing", replace("clock 2400\n", "")}, Case{"a damaged replay", replace("seed 77", "seed x")},
        Case{"a replay cut short", good.substr(0, good.size() - 4)}}) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ReadRunningReplay(c.text, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace game
