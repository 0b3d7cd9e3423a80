/*
 * Feeds tab-separated text to the AppParseManager constructor and checks the records it leaves in
 * appList. The first line is dropped as a heading, blank lines are passed over, and each remaining
 * line with enough fields becomes one record in file order.
 */
#include "services/app_parse_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace game {
namespace {

const std::string kHeading = "id\tname\ticon\tandroid\tios";

// Builds one full record whose five fields all derive from the id, so a value read from the wrong
// column shows up in the comparison.
std::string Line(const std::string& id) {
  return id + "\t" + id + " name\tPromo/" + id + "\thttps://store.example/details?id=" + id +
         "\thttps://apps.example/" + id;
}

TEST(AppParseManagerTest, EveryLineBreakStyleGivesTheSameListWithoutTheHeading) {
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"line feeds", kHeading + "\n" + Line("a") + "\n" + Line("b") + "\n"},
      {"carriage returns", kHeading + "\r" + Line("a") + "\r" + Line("b")},
      {"both, with blank lines", kHeading + "\r\n\r\n" + Line("a") + "\r\n\n\n" + Line("b") + "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const AppParseManager parsed(c.text);
    ASSERT_EQ(parsed.appList.size(), 2u);
    EXPECT_EQ(parsed.appList[0].id, "a");
    EXPECT_EQ(parsed.appList[0].name, "a name");
    EXPECT_EQ(parsed.appList[0].icon, "Promo/a");
    // The campaign suffix is added by the parser to this address alone; iaddres below comes
    // through as listed.
    EXPECT_EQ(parsed.appList[0].aaddres, "https://store.example/details?id=a&utm_source=rp_tessaro");
    EXPECT_EQ(parsed.appList[0].iaddres, "https://apps.example/a");
    EXPECT_EQ(parsed.appList[1].id, "b");
  }
}

TEST(AppParseManagerTest, NoTextOrOnlyAHeadingGivesAnEmptyList) {
  EXPECT_TRUE(AppParseManager(std::nullopt).appList.empty());
  EXPECT_TRUE(AppParseManager(std::string()).appList.empty());
  EXPECT_TRUE(AppParseManager(kHeading + "\n").appList.empty());
  // The first line is the heading even when it looks like data.
  EXPECT_TRUE(AppParseManager(Line("a")).appList.empty());
}

TEST(AppParseManagerTest, ShortLineIsSkippedWithALogLineAndTheRestIsRead) {
  // The log counter is shared by the whole process, so the test compares against its value before
  // parsing.
  const int warnings = engine::Log::Count(engine::LogLevel::Warning);
  // The middle line has three of the five fields. It costs one warning and does not stop the line
  // after it from being read.
  const AppParseManager parsed(kHeading + "\n" + Line("a") + "\nbroken\tonly three\tfields\n" + Line("c"));
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 1);
  ASSERT_EQ(parsed.appList.size(), 2u);
  EXPECT_EQ(parsed.appList[0].id, "a");
  EXPECT_EQ(parsed.appList[1].id, "c");
}

TEST(AppParseManagerTest, EmptyAddressStillGetsTheCampaignAndTheRecordCountsAsValid) {
  // The fourth field is empty and a sixth follows the usual five. The empty one must keep its
  // place, or the second address would shift into aaddres; the sixth is ignored.
  const AppParseManager parsed(kHeading + "\nx\tX\tPromo/x\t\thttps://apps.example/x\textra field");
  ASSERT_EQ(parsed.appList.size(), 1u);
  EXPECT_EQ(parsed.appList[0].aaddres, "&utm_source=rp_tessaro");
  EXPECT_TRUE(parsed.appList[0].IsValid());
  EXPECT_EQ(parsed.appList[0].iaddres, "https://apps.example/x");
}

}  // namespace
}  // namespace game
