/*
 * Holds each language's table file to the keys in R3::strings::All() and to the placeholders of
 * the English table. A file is read twice: through LocalizationTable::Read, to show that it loads,
 * and as plain XML by ReadWritten, whose ordered list still shows repeated keys. The English
 * placeholders are gathered on first use and shared by the test's instances. If that map is empty
 * the test stops, since the placeholder comparison would otherwise be skipped for every key.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "localization/composite_format.h"
#include "localization/language.h"
#include "localization/localization_table.h"
#include "localization/omu_localization_loader.h"
#include "localization/r3.h"

namespace omu {
namespace {

const std::string kFolder = std::string(TESSARO_ASSET_DIR) + "/localization";

// A table file as written. The game's reader keeps the first of two equal keys, so the check
// reads the XML itself to see a key that was given twice.
struct WrittenTable {
  std::string language;
  std::vector<std::pair<std::string, std::string>> strings;
};

std::optional<WrittenTable> ReadWritten(const std::string& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.c_str());
  if (!result) {
    ADD_FAILURE() << path << ": " << result.description() << " at byte " << result.offset;
    return std::nullopt;
  }
  WrittenTable table;
  const pugi::xml_node root = document.document_element();
  table.language = root.attribute("language").as_string();
  // pugixml gives an empty string for an absent attribute or text, so an incomplete entry stays in
  // the list for the test to report.
  for (const pugi::xml_node node : root.children("string")) {
    table.strings.emplace_back(node.attribute("key").as_string(), node.text().get());
  }
  return table;
}

// The placeholder numbers a text uses, "{{" and "}}" being literal braces.
std::set<int> Placeholders(const std::string& text) {
  std::set<int> numbers;
  // Doubled braces go first, so that the pattern below cannot take them for a placeholder: "{{0}}
  // {1:N0}" becomes "0 {1:N0}" and yields only 1, while "{{{0}}}" becomes "{0}" and yields 0.
  const std::string plain = std::regex_replace(text, std::regex("\\{\\{|\\}\\}"), "");
  const std::regex item("\\{(\\d+)[^}]*\\}");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), item); it != std::sregex_iterator(); ++it) {
    numbers.insert(std::stoi((*it)[1]));
  }
  return numbers;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// English's placeholders by key: the yardstick every other table is held to.
const std::map<std::string, std::set<int>>& EnglishPlaceholders() {
  // Built once per process. If the English file fails to load, the failure is recorded in
  // whichever test asked first, and later callers get the same empty map.
  static const std::map<std::string, std::set<int>> placeholders = [] {
    std::map<std::string, std::set<int>> byKey;
    const auto english = ReadWritten(OmuLocalizationLoader::TablePath(kFolder, Language::English));
    if (english) {
      for (const auto& [key, text] : english->strings) byKey.emplace(key, Placeholders(text));
    }
    return byKey;
  }();
  return placeholders;
}

class TablesTest : public ::testing::TestWithParam<Language> {};

TEST_P(TablesTest, HoldsEveryKeyOnceWithARealTextAndTheEnglishPlaceholders) {
  const std::string name = LanguageName(GetParam());
  SCOPED_TRACE("language " + name);
  const std::string path = OmuLocalizationLoader::TablePath(kFolder, GetParam());
  ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
  ASSERT_TRUE(LocalizationTable::Read(path).has_value()) << path << " is not read by the game";
  const auto table = ReadWritten(path);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->language, name);
  ASSERT_FALSE(EnglishPlaceholders().empty()) << "the English table does not load";

  std::set<std::string> known;
  for (const OmuString* key : R3::strings::All()) known.insert(key->key);
  // As many arguments as the most any caller passes (the daily's share line takes two).
  const std::vector<std::string> arguments = FormatArguments(1520, 1520);

  std::map<std::string, int> seen;
  for (const auto& [key, text] : table->strings) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(known.contains(key)) << "a key no part of the game knows";
    // Counted before the empty-text check, so a key with an empty text is not also reported as
    // missing at the end.
    EXPECT_EQ(++seen[key], 1) << "the key is given again";
    if (text.empty()) {
      ADD_FAILURE() << "an empty text";
      // front() and back() below need at least one character.
      continue;
    }
    EXPECT_FALSE(IsSpace(text.front()) || IsSpace(text.back())) << "a padded text: \"" << text << "\"";
    const auto english = EnglishPlaceholders().find(key);
    // A known key that English lacks is not compared here; the English instance reports it as
    // missing.
    if (english != EnglishPlaceholders().end()) {
      EXPECT_EQ(Placeholders(text), english->second) << "placeholders differ from English in \"" << text << "\"";
    }
    EXPECT_TRUE(FormatComposite(text, arguments).has_value()) << "does not format: \"" << text << "\"";
  }
  for (const std::string& key : known) {
    EXPECT_TRUE(seen.contains(key)) << "the key \"" << key << "\" is missing";
  }
}

// GoogleTest builds the test names from these, so LanguageName must give a distinct name of
// letters and digits for each language.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TablesTest, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace omu
