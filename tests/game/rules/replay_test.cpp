#include "rules/replay.h"

#include <gtest/gtest.h>

#include <string>

namespace rules {
namespace {

using Kind = ReplayStep::Kind;

Replay TimerGame() {
  Replay replay;
  replay.kind = ReplayKind::Timer;
  replay.seed = 4'000'000'000u;
  replay.draws = 123'456;
  replay.played = {2027, 1, 5};
  // All four step kinds appear, with -1 in the fields a kind does not use. The first two share the
  // time 1200: a step may come at the same time as the one before, but not earlier.
  replay.steps = {{Kind::Place, 0, 30, 1200},
                  {Kind::Trash, 2, -1, 1200},
                  {Kind::Undo, -1, -1, 5000},
                  {Kind::EmptyTrash, -1, -1, 7000},
                  {Kind::Place, 1, 60, 119999}};
  replay.result = {4210, 12, 37};
  return replay;
}

const char* const kTimerText =
    "tessaro replay 1\nrules 1\nmode timer\nseed 4000000000\ndraws 123456\nplayed 2027-01-05\n"
    "score 4210\nlines 12\nmoves 37\n"
    "place 0 30 1200\ntrash 2 1200\nundo 5000\nreward 7000\nplace 1 60 119999\nend\n";

TEST(ReplayFile, WritesTheDocumentedLayoutAndReadsItBack) {
  EXPECT_EQ(WriteReplay(TimerGame()), kTimerText);
  const ReplayReading reading = ReadReplay(kTimerText);
  ASSERT_TRUE(reading.replay) << reading.error;
  EXPECT_EQ(*reading.replay, TimerGame());

  // Untimed kinds carry no times; a daily game's seed is its date's.
  Replay daily;
  daily.kind = ReplayKind::Daily;
  daily.played = {2027, 1, 5};
  daily.seed = DailySeed(daily.played);
  daily.steps = {{Kind::Place, 2, 0, -1}, {Kind::Trash, 1, -1, -1}, {Kind::Undo, -1, -1, -1}};
  daily.result = {0, 0, 0};
  const std::string text = WriteReplay(daily);
  // Cell 0 is a real value and is written, while the time of -1 is dropped.
  EXPECT_NE(text.find("\nplace 2 0\ntrash 1\nundo\nend\n"), std::string::npos) << text;
  const ReplayReading back = ReadReplay(text);
  ASSERT_TRUE(back.replay) << back.error;
  EXPECT_EQ(*back.replay, daily);
}

// Only a game opened on a tray recorded since the wipe says how it opened, right after its
// draws; other games' files stay as they were.
TEST(ReplayFile, SaysHowAGameOpenedOnlyWhenItFoundARecordedTray) {
  Replay replay = TimerGame();
  replay.opening = Opening::TrayRecorded;
  const std::string text = WriteReplay(replay);
  EXPECT_NE(text.find("\ndraws 123456\nopening tray-recorded\nplayed 2027-01-05\n"), std::string::npos) << text;
  const ReplayReading reading = ReadReplay(text);
  ASSERT_TRUE(reading.replay) << reading.error;
  EXPECT_EQ(*reading.replay, replay);

  for (const char* line : {"opening fresh\n", "opening\n", "opening tray-recorded 1\n"}) {
    SCOPED_TRACE(line);
    std::string damaged = text;
    // The 22 characters are "opening tray-recorded" with its line break. Even "fresh" is refused,
    // because an ordinary opening is told by having no such line.
    damaged.replace(damaged.find("opening tray-recorded\n"), 22, line);
    const ReplayReading refused = ReadReplay(damaged);
    EXPECT_FALSE(refused.replay);
    EXPECT_EQ(refused.error, "line 6: the opening is not \"tray-recorded\"");
  }
}

TEST(ReplayFile, TakesWindowsLineEndingsAndBlankLinesAfterTheEnd) {
  std::string text;
  for (const char c : std::string(kTimerText)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayReading reading = ReadReplay(text + "\r\n\n");
  ASSERT_TRUE(reading.replay) << reading.error;
  EXPECT_EQ(*reading.replay, TimerGame());
}

// Each case changes one line of the good file; the reader must refuse it and say where.
TEST(ReplayFile, RefusesEveryDamageWithOneLineSayingWhy) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {
      {"tessaro replay 1\n", "tessaro replay 2\n", "line 1: the replay file is version 2; this game reads version 1"},
      {"tessaro replay 1\n", "tessera replay 1\n", "line 1: this is not a Tessaro replay"},
      {"tessaro replay 1\n", "tessaro replay 01\n", "line 1: this is not a Tessaro replay"},
      {"rules 1\n", "rules 2\n", "line 2: the replay was played by rules version 2; this game plays version 1"},
      {"rules 1\n", "", "line 2: expected \"rules …\""},
      {"mode timer\n", "mode zen\n", "line 3: unknown mode"},
      {"seed 4000000000\n", "seed 4294967296\n", "line 4: \"seed\" is not a number from 0 to 4294967295"},
      {"seed 4000000000\n", "seed -1\n", "line 4: \"seed\" is not a number from 0 to 4294967295"},
      {"seed 4000000000\n", "seed  4000000000\n", "line 4: expected \"seed …\""},
      {"draws 123456\n", "draws 100000001\n", "line 5: \"draws\" is not a number from 0 to 100000000"},
      {"draws 123456\n", "", "line 5: expected \"draws …\""},
      {"played 2027-01-05\n", "played 2027-02-30\n", "line 6: \"played\" is not a date (YYYY-MM-DD)"},
      {"score 4210\n", "score 4210 \n", "line 7: expected \"score …\""},
      {"lines 12\n", "lines 1e3\n", "line 8: \"lines\" is not a number from 0 to 2147483647"},
      {"moves 37\n", "moves 2147483648\n", "line 9: \"moves\" is not a number from 0 to 2147483647"},
      {"place 0 30 1200\n", "place 3 30 1200\n", "line 10: the tray slot is not 0, 1 or 2"},
      {"place 0 30 1200\n", "place 0 61 1200\n", "line 10: the cell is not one of the board's"},
      {"place 0 30 1200\n", "place 0 30\n", "line 10: a step of a timer game needs its time"},
      {"place 0 30 1200\n", "place 0 30 1200 7\n", "line 10: a step of a timer game needs its time"},
      {"place 0 30 1200\n", "drop 0 30 1200\n", "line 10: unknown step"},
      {"undo 5000\n", "undo 1000\n", "line 12: the time is not a number of milliseconds after the step before"},
      {"reward 7000\n", "reward 86400001\n", "line 13: the time is not a number of milliseconds after the step before"},
      {"end\n", "", "line 14: the file ends before \"end\""},
      {"end\n", "end\nplace 0 30 1\n", "line 16: text after \"end\""},
      {"score 4210\n", "score 4210\nscore 4210\n", "line 8: expected \"lines …\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    std::string text = kTimerText;
    // Only the first match is replaced, so each text in the from column must be found first at the
    // line its error names.
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    const ReplayReading reading = ReadReplay(text);
    EXPECT_FALSE(reading.replay);
    EXPECT_EQ(reading.error, c.error);
  }
}

TEST(ReplayFile, RefusesADailyWhoseSeedIsNotItsDatesAndAnUntimedStepWithATime) {
  Replay daily;
  daily.kind = ReplayKind::Daily;
  daily.played = {2027, 1, 5};
  daily.seed = DailySeed({2027, 1, 6});
  EXPECT_EQ(ReadReplay(WriteReplay(daily)).error, "line 6: the daily game's seed does not belong to its date");

  daily.seed = DailySeed(daily.played);
  std::string text = WriteReplay(daily);
  text.replace(text.find("end\n"), 4, "undo 100\nend\n");
  EXPECT_EQ(ReadReplay(text).error, "line 10: wrong number of values");
}

TEST(ReplayFile, RefusesFilesBeyondItsLimitsBeforeReadingThem) {
  EXPECT_EQ(ReadReplay("").error, "line 1: this is not a Tessaro replay");
  // A file of line breaks would also fail on its first line; the size message shows that the whole
  // length is checked before that.
  EXPECT_EQ(ReadReplay(std::string(kMaxReplayBytes + 1, '\n')).error, "the file is too large for a replay");
  EXPECT_EQ(ReadReplay("tessaro replay 1" + std::string(kMaxReplayLine, ' ') + "\n").error,
            "line 1: the line is too long");
  // The length 18 is given because a plain C string would stop at the zero byte; it counts 16
  // characters, the zero and the line break.
  EXPECT_EQ(ReadReplay(std::string("tessaro replay 1\0\n", 18)).error, "line 1: this is not a Tessaro replay");

  Replay longest;
  longest.steps.assign(kMaxReplaySteps, {Kind::Place, 0, 0, -1});
  EXPECT_TRUE(ReadReplay(WriteReplay(longest)).replay);
  longest.steps.push_back({Kind::Undo, -1, -1, -1});
  EXPECT_EQ(ReadReplay(WriteReplay(longest)).error, "line 20010: too many steps for a replay");
}

}  // namespace
}  // namespace rules
