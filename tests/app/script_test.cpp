/*
 * Covers the parsers for scripts and command-line options, and the escaping of text for printing.
 * Both parsers return a result that tests false on failure and explain the failure through the
 * error string. Script messages are compared word for word, while option errors only have to be
 * present. A script is read against a grammar passed in by the caller, which can be given further
 * verbs before parsing.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"
#include "app/script.h"

namespace app {
namespace {

TEST(ScriptParseTest, ReadsCommandsSkippingCommentsAndBlankLines) {
  ScriptGrammar grammar;
  std::string error;
  auto script = Script::Parse(
      "# a game\n\nwait 0.5\ntap 540 960   # middle\ndrag 10 20 30 40 0.25\n"
      "drag-object Canvas/A Canvas/B\nfocus lost\nkey Escape\nquit\n",
      grammar, error);
  ASSERT_TRUE(script) << error;
  // Asserted because the checks below index up to command 6.
  ASSERT_EQ(script->commands.size(), 7u);
  EXPECT_EQ(script->commands[0].verb, "wait");
  EXPECT_FLOAT_EQ(script->commands[0].Number(0), 0.5f);
  EXPECT_EQ(script->commands[1].line, 4);
  // Argument 4 is the fifth and optional one of drag, its duration.
  EXPECT_FLOAT_EQ(script->commands[2].Number(4), 0.25f);
  EXPECT_EQ(script->commands[3].args[1], "Canvas/B");
  EXPECT_EQ(script->commands[6].verb, "quit");
}

TEST(ScriptParseTest, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The rows also fix the order of the checks. 1e30 is a number but breaks the general limit of
  // 1000000, so that message wins; 90000 passes that limit and fails only on the 86400 seconds
  // allowed for a duration. Values are quoted as they were typed, 1e5 and not 100000.
  const Case cases[] = {
      {"wait 1\nfly 3 4\n", "script line 2: unknown command 'fly'"},
      {"tap 10\n", "script line 1: 'tap' takes 2 argument(s), got 1"},
      {"\n\ntap 10 x\n", "script line 3: argument 2 of 'tap' must be a number, got 'x'"},
      {"focus away\n", "script line 1: 'focus' takes lost|gained, got 'away'"},
      {"drag 1 2 3\n", "script line 1: 'drag' takes 4 to 5 argument(s), got 3"},
      {"wait -1\n", "script line 1: 'wait' needs a duration of 0 or more seconds"},
      {"wait nan\n", "script line 1: argument 1 of 'wait' must be a number, got 'nan'"},
      {"quit now\n", "script line 1: 'quit' takes 0 argument(s), got 1"},
      // Numbers too large for what they drive: a wait that would never end or end at once.
      {"wait 1\nwait 1e30\n",
       "script line 2: argument 1 of 'wait' is out of range (at most 1000000 either side of 0), got '1e30'"},
      {"tap 10 1e40\n",
       "script line 1: argument 2 of 'tap' is out of range (at most 1000000 either side of 0), got '1e40'"},
      {"move -2e6 5\n",
       "script line 1: argument 1 of 'move' is out of range (at most 1000000 either side of 0), got '-2e6'"},
      {"wait 90000\n", "script line 1: 'wait' takes at most 86400 seconds, got '90000'"},
      {"drag 1 2 3 4 1e5\n", "script line 1: 'drag' takes at most 86400 seconds, got '1e5'"},
      {"drag 1 2 3 4 -1\n", "script line 1: 'drag' needs a duration of 0 or more seconds"},
      {"drag-object A B 1e9\n",
       "script line 1: argument 3 of 'drag-object' is out of range (at most 1000000 either side of 0), got '1e9'"},
      // The line's own bytes come back escaped: no terminal escape reaches stderr.
      {"\x1b]0;owned\x07\x1b[2J\n", "script line 1: unknown command '\\x1b]0;owned\\x07\\x1b[2J'"},
      {"tap 1 \x1b[31m\n", "script line 1: argument 2 of 'tap' must be a number, got '\\x1b[31m'"},
      {"focus \xc2\x9bm\n", "script line 1: 'focus' takes lost|gained, got '\\xc2\\x9bm'"},
  };
  ScriptGrammar grammar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new string for each case, so a message left by the previous one cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, grammar, error));
    EXPECT_EQ(error, c.expected);
  }
}

TEST(ScriptParseTest, NumbersWithinRangeAreAccepted) {
  ScriptGrammar grammar;
  std::string error;
  // The limits themselves are allowed: 0 and 86400 seconds, and coordinates of exactly -1000000
  // and 1000000.
  EXPECT_TRUE(Script::Parse("wait 86400\nwait 0\ntap -1000000 1000000\ndrag 0 0 1 1 86400\n", grammar, error)) << error;
}

TEST(PrintableTextTest, ControlAndBrokenBytesAreEscapedAndPrintableTextKept) {
  struct Case {
    const char* text;
    const char* printed;
  };
  // The left side holds raw bytes and the right side the visible characters of the escape. A
  // backslash in the input is doubled, so that real text such as \x1b cannot be confused with an
  // escaped byte. In a literal, \x takes in every hex digit that follows, so a letter from a to f
  // must not come directly after one.
  const Case cases[] = {
      {"plain words", "plain words"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"bell\x07 tab\t cr\r del\x7f", "bell\\x07 tab\\x09 cr\\x0d del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb2"},
      {"c1 \xc2\x9b csi", "c1 \\xc2\\x9b csi"},  // U+009B, a CSI to some terminals
      {"cut \xe6\x97", "cut \\xe6\\x97"},        // a sequence broken off
      {"long \xc0\xaf", "long \\xc0\\xaf"},      // an overlong '/'
      {"high \xf5\x80\x80\x80", "high \\xf5\\x80\\x80\\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(PrintableText(c.text), c.printed);
  }
}

TEST(ScriptParseTest, LaterLayersAddTheirOwnWords) {
  ScriptGrammar grammar;
  std::string error;
  EXPECT_FALSE(Script::Parse("place 0 4 4\n", grammar, error));
  // The text that failed above parses once the verb is added to the same grammar, so what counts
  // as a known command is decided when Parse is called.
  grammar.Add("place", {3, 3, {true, true, true}, {}});
  EXPECT_TRUE(Script::Parse("place 0 4 4\n", grammar, error)) << error;
}

TEST(CommandLineTest, ParsesEveryOption) {
  std::string error;
  auto cl = CommandLine::Parse(
      {"--headless", "--frames", "3", "--screenshot", "out.png", "--data-dir", "/tmp/d", "--seed", "42", "--renderer",
       "software", "--verbose", "--framework-demo", "--mode", "bomb", "--size", "540x960", "--script", "s.txt"},
      error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 3);
  EXPECT_EQ(cl->screenshotPath, "out.png");
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_TRUE(cl->softwareRenderer);
  EXPECT_TRUE(cl->verbose);
  EXPECT_TRUE(cl->frameworkDemo);
  // This option has no field of its own and is looked up by name, dashes included. The pointer is
  // checked before the next line dereferences it.
  ASSERT_NE(cl->Extra("--mode"), nullptr);
  EXPECT_EQ(*cl->Extra("--mode"), "bomb");
  // The single value 540x960 is split into width and height.
  EXPECT_EQ(cl->width, 540);
  EXPECT_EQ(cl->height, 960);
  EXPECT_EQ(cl->scriptPath, "s.txt");
}

TEST(CommandLineTest, RejectsBadArguments) {
  // Covers a missing value, a negative or non-numeric count, an unknown renderer, an unknown
  // option, a size without a height, and a negative seed.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"}, {"--frames", "-2"}, {"--frames", "ten"}, {"--renderer", "gpu"},
      {"--bogus"},  {"--size", "12x"},  {"--seed", "-1"},
  };
  for (const auto& args : cases) {
    // The first case has no second element, so it is added to the trace only when present.
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, error));
    // Only asks for some message, so the wording of option errors can change without touching this
    // test.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace app
