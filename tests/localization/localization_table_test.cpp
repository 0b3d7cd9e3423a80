/*
 * Exercises LocalizationTable on XML held in memory through Parse and on paths through Read,
 * treating what is logged as part of the result. An odd entry inside a valid table costs one
 * warning and is skipped, while input that is no table at all gives an empty optional and exactly
 * one error. The log counts are shared by the whole process, so the fixture zeroes them before
 * each test and the tests that loop over cases zero them again for each case.
 */
#include "localization/localization_table.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace omu {
namespace {

using Entries = LocalizationTable::Entries;

// Silences the log for one test and restores its level afterwards. Silent only hides the lines;
// they are still counted, which the assertions rely on.
class LocalizationTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine::Log::ResetCounts();
  }
  void TearDown() override { engine::Log::SetLevel(previousLevel_); }

 private:
  // Read when GoogleTest constructs the fixture, which is before SetUp changes the level.
  engine::LogLevel previousLevel_ = engine::Log::Level();
};

TEST_F(LocalizationTableTest, ReadsTextsSpritesAndClipsInFileOrder) {
  // The last argument only labels the source: the expected language below is "French" from the
  // attribute, not "french" from the label.
  const auto table = LocalizationTable::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<localization language="French">
  <!-- comments are fine -->
  <string key="BtnOk">D'accord</string>
  <string key="TxtBestNum">Meilleur : {0}</string>
  <sprite key="LocalizedSprite" name="Localization/French/Banner"/>
  <audio key="Hello" name="Localization/French/Bonjour"/>
</localization>)",
                                              "french");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->language, "French");
  EXPECT_EQ(table->strings, (Entries{{"BtnOk", "D'accord"}, {"TxtBestNum", "Meilleur : {0}"}}));
  EXPECT_EQ(table->sprites, (Entries{{"LocalizedSprite", "Localization/French/Banner"}}));
  EXPECT_EQ(table->audios, (Entries{{"Hello", "Localization/French/Bonjour"}}));
  // The XML declaration and the comment between entries must not count as oddities either.
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning) + engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalizationTableTest, TextContentForms) {
  const auto table = LocalizationTable::Parse(
      "<localization>"
      "<string key=\"Empty\"/>"
      "<string key=\"Blank\">   </string>"
      "<string key=\"Escaped\">Tom &amp; Jerry &lt;3</string>"
      "<string key=\"Cdata\"><![CDATA[a <b> c]]></string>"
      "<string key=\"Lines\">one\ntwo</string>"
      "<string key=\"Utf8\">\xE4\xB8\xAD\xE6\x96\x87</string>"
      "</localization>",
      "forms");
  ASSERT_TRUE(table.has_value());
  // The root has no language attribute here, which leaves the field empty but does not reject the
  // table.
  EXPECT_EQ(table->language, "");
  // Text of spaces alone becomes empty, but a line break between words is kept. Entities are
  // decoded, CDATA is taken literally, and the UTF-8 bytes pass through unchanged.
  EXPECT_EQ(table->strings, (Entries{{"Empty", ""},
                                     {"Blank", ""},
                                     {"Escaped", "Tom & Jerry <3"},
                                     {"Cdata", "a <b> c"},
                                     {"Lines", "one\ntwo"},
                                     {"Utf8", "\xE4\xB8\xAD\xE6\x96\x87"}}));
  // A key with an empty text gives a pointer to "", a key that is absent gives null; callers can
  // tell the two apart.
  ASSERT_NE(table->FindString("Empty"), nullptr);
  EXPECT_EQ(*table->FindString("Empty"), "");
  EXPECT_EQ(table->FindString("Missing"), nullptr);
}

TEST_F(LocalizationTableTest, OddEntriesAreLoggedAndSkipped) {
  const auto table = LocalizationTable::Parse(
      "<localization>"
      "<string key=\"BtnOk\">first</string>"
      "<string key=\"BtnOk\">second</string>"
      "<string>no key</string>"
      "<string key=\"\">empty key</string>"
      "<text key=\"BtnHome\">unknown element</text>"
      "<sprite key=\"Flag\"/>"
      "<string key=\"BtnHome\">Home</string>"
      "</localization>",
      "odd");
  ASSERT_TRUE(table.has_value());
  // The first of two equal keys wins. The unknown element does not claim its key, so the later
  // BtnHome string is still accepted.
  EXPECT_EQ(table->strings, (Entries{{"BtnOk", "first"}, {"BtnHome", "Home"}}));
  EXPECT_TRUE(table->sprites.empty());
  // One warning each for the repeated BtnOk, the absent key, the empty key, the unknown element
  // and the sprite without a name.
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 5);
}

TEST_F(LocalizationTableTest, TextsThatAreNoTableGiveNoneAndAnError) {
  // The "other root" case is well-formed XML, so it shows that the root element's name is checked
  // too.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"empty", ""},
      {"not xml", "Best: {0}"},
      {"unclosed", "<localization><string key=\"BtnOk\">OK</localization>"},
      {"truncated", "<localization><string key=\"BtnOk\">OK</string>"},
      {"other root", "<resources><string key=\"BtnOk\">OK</string></resources>"},
      {"mismatched tag", "<localization><string key=\"BtnOk\">OK</strin></localization>"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    engine::Log::ResetCounts();
    EXPECT_FALSE(LocalizationTable::Parse(text, name).has_value());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
  }
}

TEST_F(LocalizationTableTest, AFileThatIsNotThereGivesNoneAndAnError) {
  EXPECT_FALSE(LocalizationTable::Read("/nonexistent/Klingon/strings.xml").has_value());
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

// Files no table is: each gives none and one error, promptly, as a missing table does.
TEST_F(LocalizationTableTest, OnlyARegularFileOfATablesSizeIsRead) {
  // mkdtemp replaces the X's inside this string, so paths may be built from it only after that
  // call.
  std::string folder = ::testing::TempDir() + "tables-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string table = "<localization><string key=\"BtnOk\">OK</string></localization>";
  // The temporary stream closes at the end of its statement, so the bytes are in the file before
  // the path is returned and read.
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
    return folder + "/" + name;
  };
  const std::string fifo = folder + "/fifo.xml";
  // A plain blocking open of a pipe for reading waits until someone opens it for writing, so a
  // Read that did so would hang this test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder + "/folder.xml");
  struct Case {
    const char* name;
    std::string path;
    bool reads;
  };
  // Newlines after the root element are legal XML, so padding changes nothing but the size. The
  // padded file is table.size() + (kMaxBytes - table.size()) = kMaxBytes bytes long and is read;
  // with one more byte it is refused, so the limit is inclusive.
  const Case cases[] = {
      {"a table", write("table.xml", table), true},
      {"a table at the size limit",
       write("full.xml", table + std::string(LocalizationTable::kMaxBytes - table.size(), '\n')), true},
      {"one byte larger", write("over.xml", table + std::string(LocalizationTable::kMaxBytes - table.size() + 1, '\n')),
       false},
      {"a folder", folder + "/folder.xml", false},
      {"a named pipe nobody writes", fifo, false},
      {"an endless device", "/dev/zero", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::ResetCounts();
    const std::optional<LocalizationTable> read = LocalizationTable::Read(c.path);
    EXPECT_EQ(read.has_value(), c.reads);
    if (read) {
      EXPECT_EQ(*read->FindString("BtnOk"), "OK");
    }
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.reads ? 0 : 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace omu
