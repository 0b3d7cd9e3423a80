/*
 * Checks how log text is built and when it is let through. Format is tested alone, without an
 * engine; the other tests run on the framework fixture and read back what a LogCapture collected.
 * The development editor flag and the stored switch gate the output, and LoggingType then narrows
 * plain messages further.
 */
#include "framework/core/debugger.h"

#include <gtest/gtest.h>

#include <string>

#include "../framework_fixture.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;
using testing::LogCapture;

TEST(DebuggerFormat, FillsNumberedPlaceholdersInAnyOrder) {
  EXPECT_EQ(Debugger::Format("Best: {0}", 42), "Best: 42");
  EXPECT_EQ(Debugger::Format("{1} before {0}, {1} again", "a", 2.5), "2.5 before a, 2.5 again");
  // Doubled braces come out as single ones and the 0 between them is no placeholder, so only the
  // later {0} takes the x.
  EXPECT_EQ(Debugger::Format("{{0}} is literal, {0} is not", "x"), "{0} is literal, x is not");
  // One argument fills index 0 only; {2} is out of range and {x} is not a number, so both stay as
  // written.
  EXPECT_EQ(Debugger::Format("{2} has no argument, nor {x}", 1), "{2} has no argument, nor {x}");
  EXPECT_EQ(Debugger::Format("flag {0}", true), "flag True");
  EXPECT_EQ(Debugger::Format("no placeholders"), "no placeholders");
}

class DebuggerTest : public FrameworkTest {};

TEST_F(DebuggerTest, WritesWithoutPrefixInTheDevelopmentEditor) {
  LogCapture log(engine::LogLevel::Info);
  Debugger::Log("loaded {0} of {1}", 3, 4);
  Debugger::LogError("missing key {0}", "Best");
  const std::string text = log.Text();
  EXPECT_NE(text.find("zarnith: loaded 3 of 4\n"), std::string::npos);
  EXPECT_NE(text.find("zarnith: missing key Best\n"), std::string::npos);
}

TEST_F(DebuggerTest, AnErrorWithAContextNamesTheObject) {
  LogCapture log;
  engine::GameObject* object = engine.scene().CreateRoot("Toast");
  Debugger::LogError("cannot show {0}", object, "hello");
  EXPECT_NE(log.Text().find("cannot show hello (on 'Toast')"), std::string::npos);
}

TEST_F(DebuggerTest, TheSwitchStoredOffSilencesEverything) {
  Zarnith::SetEnableLog(false);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ENABLE_LOG", -1), 0);
  EXPECT_FALSE(Zarnith::EnableLog());
  LogCapture log(engine::LogLevel::Info);
  Debugger::Log("plain");
  Debugger::LogError("error");
  EXPECT_EQ(log.Text(), "");
  Zarnith::SetEnableLog(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ENABLE_LOG", -1), 1);
  EXPECT_TRUE(Zarnith::EnableLog());
}

TEST_F(DebuggerTest, OutsideTheDevelopmentEditorNothingIsWrittenEvenWithTheSwitchOn) {
  Zarnith::SetDevelopmentEditor(false);
  Zarnith::SetEnableLog(true);
  // The editor flag wins over the switch, which was set to true one line earlier.
  EXPECT_FALSE(Zarnith::EnableLog());
  LogCapture log(engine::LogLevel::Info);
  Debugger::Log("plain");
  Debugger::LogError("error");
  EXPECT_EQ(log.Text(), "");
}

TEST_F(DebuggerTest, OnlyTheDefaultLevelWritesPlainMessages) {
  for (LogType level : {LogType::ErrorsOnly, LogType::Verbose}) {
    SCOPED_TRACE(static_cast<int>(level));
    Zarnith::LoggingType = level;
    LogCapture log(engine::LogLevel::Info);
    Debugger::Log("plain");
    Debugger::LogError("error");
    // Verbose drops plain messages just as ErrorsOnly does, so it must not be read as a level that
    // writes more.
    EXPECT_EQ(log.Text().find("plain"), std::string::npos);
    EXPECT_NE(log.Text().find("error"), std::string::npos);
  }
}

}  // namespace
}  // namespace zarnith
