/*
 * Holds the English table that ships with the game to the key list in R3 and to the way callers
 * format its texts. The first three tests read the table file directly, the fourth goes through
 * the loader, and the last lets a running engine find the tables by itself. A failure in the early
 * tests therefore points at the table, one only in the later tests at loading or lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "localization/composite_format.h"
#include "localization/localization_table.h"
#include "localization/omu_localization.h"
#include "localization/omu_localization_loader.h"
#include "localization/r3.h"

namespace omu {
namespace {

const std::string kFolder = std::string(TESSARO_ASSET_DIR) + "/localization";

// A failed read is recorded with ADD_FAILURE because the ASSERT macros need a void function. The
// caller then goes on with an empty table, so its own size or null checks must stop it.
LocalizationTable ShippedEnglish() {
  auto table = LocalizationTable::Read(OmuLocalizationLoader::TablePath(kFolder, Language::English));
  if (!table) ADD_FAILURE() << "the shipped English table does not load";
  return table.value_or(LocalizationTable{});
}

// The placeholder numbers a text uses, "{{" and "}}" being literal braces.
std::set<int> Placeholders(const std::string& text) {
  std::set<int> numbers;
  // Literal braces go first, so "{{0}}" shrinks to "0" and counts as no placeholder, while
  // "{{{0}}}" shrinks to "{0}" and still counts. The pattern below also accepts a format suffix:
  // "{0:N0}" yields 0.
  const std::string plain = std::regex_replace(text, std::regex("\\{\\{|\\}\\}"), "");
  const std::regex item("\\{(\\d+)[^}]*\\}");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), item); it != std::sregex_iterator(); ++it) {
    numbers.insert(std::stoi((*it)[1]));
  }
  return numbers;
}

TEST(EnglishTableTest, HoldsEveryKeyOnceInOrderWithARealText) {
  const LocalizationTable table = ShippedEnglish();
  EXPECT_EQ(table.language, "English");
  // Must be an assertion that stops the test: the loop uses the same index in both lists.
  ASSERT_EQ(table.strings.size(), R3::strings::All().size());
  for (std::size_t i = 0; i < table.strings.size(); ++i) {
    const auto& [key, text] = table.strings[i];
    SCOPED_TRACE(key);
    EXPECT_EQ(key, R3::strings::All()[i]->key);
    // Stops here on an empty text, since front() and back() need at least one character.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
  EXPECT_TRUE(table.sprites.empty());
  EXPECT_TRUE(table.audios.empty());
}

TEST(EnglishTableTest, PlaceholdersAreTheOnesTheCallersFill) {
  // Callers format the best score, the daily streak, the daily's share line (its date and
  // score) and a record's lines and moves; every other text is shown as it stands.
  const std::map<std::string, std::set<int>> expected = {
      {"TxtBestNum", {0}}, {"TxtStreakNum", {0}}, {"TxtDailyShare", {0, 1}}, {"TxtRecordDetail", {0, 1}}};
  const LocalizationTable table = ShippedEnglish();
  for (const auto& [key, text] : table.strings) {
    SCOPED_TRACE(key);
    const auto it = expected.find(key);
    // Keys outside the map must use no placeholder, so both a lost and an added number fail.
    EXPECT_EQ(Placeholders(text), it == expected.end() ? std::set<int>{} : it->second);
    // Two arguments cover the highest number expected, {1}.
    EXPECT_TRUE(FormatComposite(text, FormatArguments(1520, 1520)).has_value());
  }
  ASSERT_NE(table.FindString("TxtBestNum"), nullptr);
  EXPECT_EQ(FormatComposite(*table.FindString("TxtBestNum"), FormatArguments(1520)), "Best: 1520");
}

TEST(EnglishTableTest, TheThreeGameOverReasonsDiffer) {
  const LocalizationTable table = ShippedEnglish();
  std::set<std::string> reasons;
  for (const char* key : {"TipsNoPlace", "TipsTimeOut", "TipsBombOver"}) {
    ASSERT_NE(table.FindString(key), nullptr) << key;
    reasons.insert(*table.FindString(key));
  }
  // Equal texts collapse in the set, so three remain only if all differ.
  EXPECT_EQ(reasons.size(), 3u);
}

TEST(EnglishTableTest, TheLoaderBuildsAManagerFromTheShippedTables) {
  auto object = OmuLocalizationLoader::Load(kFolder);
  ASSERT_NE(object, nullptr);
  auto* manager = object->GetComponent<OmuLocalization>();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->HasLanguage(Language::English));
  EXPECT_EQ(manager->StringKeys().size(), 126u);
  const LocalizedLanguage& english = manager->LocalizedLanguages().front();
  EXPECT_EQ(english.Language(), Language::English);
  for (const OmuString* key : R3::strings::All()) {
    SCOPED_TRACE(key->key);
    // A missing text and an empty one both end as "" and fail alike.
    EXPECT_NE(english.GetString(key->key).value_or(""), "");
  }
}

TEST(EnglishTableTest, TheGameAnswersFromTheShippedTablesOnItsFirstLookup) {
  engine::PlayerPrefs::UseMemory();
  engine::PlayerPrefs::DeleteAll();
  engine::Application::SetAssetPath("");
  ASSERT_EQ(OmuLocalizationLoader::DefaultFolder(), kFolder);
  // Nothing here calls Load: the Format below has to bring the tables in.
  engine::Engine game(std::make_unique<engine::VirtualBackend>());
  EXPECT_EQ(R3::strings::TxtBestNum.Format(1520), "Best: 1520");
  EXPECT_EQ(std::string(R3::strings::TipsTimeOut), "Time's up!");
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::English);
}

}  // namespace
}  // namespace omu
