/*
 * Checks the language enumeration, the table of locales and the functions that lead from one to
 * the other. A language is reached by number or by name, its locale carries the same name, and the
 * locale supplies the code. The tests pin the numbers, names, codes and table order, and check
 * that unknown input gives an empty answer.
 */
#include "localization/locale.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "localization/language.h"
#include "localization/language_extensions.h"

namespace omu {
namespace {

TEST(LocaleTest, AllLocalesKeepsTheTableOrderAndCodes) {
  // The order here is not that of the enumeration: English stands at index 7 although its number
  // is 0, and Bengali comes first although its number is 11. A language's number therefore cannot
  // be used as an index into this table. Indonesian keeps the older code "in".
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Bengali", "bn"},    {"Bosnian", "bs"},  {"Catalan", "ca"},  {"Czech", "cs"},        {"Welsh", "cy"},
      {"Danish", "da"},     {"German", "de"},   {"English", "en"},  {"Spanish", "es"},      {"Finnish", "fi"},
      {"French", "fr"},     {"Hindi", "hi"},    {"Croatian", "hr"}, {"Hungarian", "hu"},    {"Indonesian", "in"},
      {"Italian", "it"},    {"Japanese", "ja"}, {"Korean", "ko"},   {"Dutch", "nl"},        {"Polish", "pl"},
      {"Portuguese", "pt"}, {"Russian", "ru"},  {"Slovak", "sk"},   {"Albanian", "sq"},     {"Serbian", "sr"},
      {"Swedish", "sv"},    {"Swahili", "sw"},  {"Tamil", "ta"},    {"Thai", "th"},         {"Turkish", "tr"},
      {"Vietnamese", "vi"}, {"Chinese", "zh"},  {"Arabic", "ar"},   {"ChineseTW", "zh-tw"},
  };
  const auto all = Locale::AllLocales();
  // Guards the loop, which indexes both lists up to the expected size.
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(all[i].Name(), expected[i].first);
    EXPECT_EQ(all[i].LanguageCode(), expected[i].second);
    EXPECT_EQ(all[i].Country(), "");
  }
}

TEST(LocaleTest, EveryLanguageHasExactlyOneLocaleOfItsName) {
  // Holds addresses rather than names, so two languages answered by the same locale object make
  // the insert fail.
  std::set<const Locale*> seen;
  for (const Language language : AllLanguages()) {
    SCOPED_TRACE(LanguageName(language));
    const Locale* locale = LanguageExtensions::ToLocale(language);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->Name(), LanguageName(language));
    EXPECT_TRUE(seen.insert(locale).second);
  }
}

TEST(LocaleTest, WithNameIsExactAndAnswersNoneForOtherNames) {
  // Compares addresses: the lookup gives the table's own entry, French at index 10, and not a
  // copy.
  EXPECT_EQ(Locale::WithName("French"), &Locale::AllLocales()[10]);
  // Besides wrong case, a trailing space is not trimmed, and the code "fr" does not pass as a
  // name.
  for (const char* name : {"french", "FRENCH", "French ", "", "Klingon", "fr"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Locale::WithName(name), nullptr);
  }
}

TEST(LocaleTest, TextForms) {
  const Locale* chineseTW = Locale::WithName("ChineseTW");
  ASSERT_NE(chineseTW, nullptr);
  // Name, code and country are joined by " : ", so an empty country leaves the separator at the
  // end.
  EXPECT_EQ(chineseTW->Informations(), "ChineseTW : zh-tw : ");
  EXPECT_EQ(chineseTW->ToString(), "ChineseTW");
}

TEST(LanguageExtensionsTest, Codes) {
  const std::vector<std::pair<Language, std::string>> cases = {
      {Language::ChineseTW, "zh-tw"}, {Language::Indonesian, "in"}, {Language::English, "en"},
      {Language::Chinese, "zh"},      {Language::Welsh, "cy"},      {Language::Arabic, "ar"},
  };
  for (const auto& [language, code] : cases) {
    SCOPED_TRACE(LanguageName(language));
    EXPECT_EQ(LanguageExtensions::Code(language), code);
  }
}

TEST(LanguageExtensionsTest, ANumberThatNamesNoLanguageHasNoLocale) {
  // The valid numbers run from 0 to 33, so -1 and 34 lie just outside either end. A cast can
  // produce such values, so both functions have to cope with them, and Code answers with an empty
  // text where there is no locale.
  for (const int number : {-1, 34, 1000}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(LanguageExtensions::ToLocale(static_cast<Language>(number)), nullptr);
    EXPECT_EQ(LanguageExtensions::Code(static_cast<Language>(number)), "");
  }
}

TEST(LanguageTest, NumbersAndNames) {
  const std::vector<std::pair<Language, std::string>> cases = {
      {Language::English, "English"},     {Language::French, "French"},         {Language::Polish, "Polish"},
      {Language::Bengali, "Bengali"},     {Language::Vietnamese, "Vietnamese"}, {Language::Arabic, "Arabic"},
      {Language::ChineseTW, "ChineseTW"},
  };
  for (const auto& [language, name] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LanguageName(language), name);
    EXPECT_EQ(ParseLanguage(name), language);
  }
  // The first, a middle and the last number are pinned, so inserting or moving a language in
  // between shows up here.
  EXPECT_EQ(static_cast<int>(Language::English), 0);
  EXPECT_EQ(static_cast<int>(Language::Bengali), 11);
  EXPECT_EQ(static_cast<int>(Language::ChineseTW), 33);
  EXPECT_EQ(AllLanguages().back(), Language::ChineseTW);
}

TEST(LanguageTest, ParseRespectsCaseUnlessAskedNotTo) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<Language> expected;
  };
  // Ignoring case does not loosen anything else: the leading space in " French" still fails. The
  // text "0" is refused although 0 is the number of English.
  const std::vector<Case> cases = {
      {"english", false, std::nullopt},
      {"english", true, Language::English},
      {"CHINESETW", true, Language::ChineseTW},
      {"ChineseTw", false, std::nullopt},
      {"0", false, std::nullopt},
      {"", true, std::nullopt},
      {" French", true, std::nullopt},
      {"Klingon", true, std::nullopt},
  };
  for (const Case& c : cases) {
    // The trace names the flag as well, since "english" appears twice with different outcomes.
    SCOPED_TRACE(std::string(c.text) + (c.ignoreCase ? " ignoring case" : ""));
    EXPECT_EQ(ParseLanguage(c.text, c.ignoreCase), c.expected);
  }
}

}  // namespace
}  // namespace omu
