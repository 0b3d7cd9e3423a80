// The launcher entry and the software-centre metadata take every language's texts from the
// tables, matched to the English they translate.
#include "desktop_translations.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace packaging {
namespace {

// The first entry is the English that texts are matched against; the others hold translations
// under the same keys. The irregularities are what the tests use: the German keywords lack the
// final ';', the German DeskAbout breaks its line, and pt_BR has a backslash but no keywords,
// description or mode text.
std::vector<DesktopLanguage> Fixture() {
  return {
      {"",
       {{"AppName", "Tessaro"},
        {"DeskComment", "Clear lines"},
        {"DeskKeywords", "puzzle;lines;"},
        {"DeskAbout", "A puzzle. Drag pieces."},
        {"DeskModeBomb", "Bomb: count down"}}},
      {"de",
       {{"AppName", "Tessaro"},
        {"DeskComment", "Reihen abräumen"},
        {"DeskKeywords", "Puzzle;Reihen"},
        {"DeskAbout", "Ein Puzzle.\nZieh Teile."},
        {"DeskModeBomb", "Bombe: herunterzählen"}}},
      {"pt_BR", {{"AppName", "Tessaro"}, {"DeskComment", "Limpe linhas \\ agora"}}},
  };
}

TEST(DesktopTranslationsTest, EachEnglishLineOfTheEntryIsFollowedByItsTranslations) {
  Misses misses;
  const std::string entry = TranslateDesktopEntry(
      "[Desktop Entry]\nName=Tessaro\nComment=Clear lines\nKeywords=puzzle;lines;\nExec=tessaro\n", Fixture(), misses);
  // The whole entry is compared, so the order of the lines counts too. The four backslashes in
  // this literal are two in the output, standing for the single one in the pt_BR text.
  EXPECT_EQ(entry,
            "[Desktop Entry]\nName=Tessaro\n"
            "Comment=Clear lines\nComment[de]=Reihen abräumen\nComment[pt_BR]=Limpe linhas \\\\ agora\n"
            "Keywords=puzzle;lines;\nKeywords[de]=Puzzle;Reihen;\n"
            "Exec=tessaro\n")
      << "a name the same in every language is not repeated; a list ends in ';'; a backslash is escaped";
  // pt_BR has no DeskKeywords, yet nothing is recorded: a miss is an English text that finds no
  // match, not a gap in one language.
  EXPECT_TRUE(misses.empty());
}

TEST(DesktopTranslationsTest, AnEnglishTextTheTablesDoNotHoldIsLeftAsItIsAndNamed) {
  Misses misses;
  const std::string entry = TranslateDesktopEntry("Comment=Clear full lines\n", Fixture(), misses);
  EXPECT_EQ(entry, "Comment=Clear full lines\n");
  ASSERT_EQ(misses.size(), 1u);
  // The miss names the key whose English text was expected, which leads to the table entry that
  // has drifted from the file.
  EXPECT_NE(misses[0].find("DeskComment"), std::string::npos) << misses[0];

  misses.clear();
  const std::string metainfo = TranslateMetainfo(
      "<component><summary>Clear lines</summary><description><p>Something new.</p></description></component>",
      Fixture(), misses);
  // The summary matches the fixture, so the one miss comes from the paragraph.
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_NE(misses[0].find("Something new."), std::string::npos) << misses[0];
  EXPECT_EQ(metainfo.find("<p xml:lang"), std::string::npos);

  misses.clear();
  EXPECT_TRUE(TranslateMetainfo("<component><summary>", Fixture(), misses).empty());
  EXPECT_EQ(misses.size(), 1u) << "metadata that does not parse is reported, not written";
}

TEST(DesktopTranslationsTest, TheMetadataGetsALanguagedSiblingOfEachTextItTranslates) {
  Misses misses;
  // The paragraph is broken and indented as in a hand-written file, yet must match "A puzzle. Drag
  // pieces.", so runs of white space count as one space.
  const std::string metainfo = TranslateMetainfo(
      "<?xml version=\"1.0\"?>\n<component><name>Tessaro</name><summary>Clear lines</summary>"
      "<description><p>\n  A puzzle.\n  Drag pieces.\n</p><ul><li>Bomb: count down</li></ul></description>"
      "<keywords><keyword>puzzle</keyword></keywords></component>",
      Fixture(), misses);
  EXPECT_TRUE(misses.empty());
  // The line break in the German DeskAbout comes out as a space, and the backslash stays single,
  // unlike in the desktop entry. "Reihen" is expected although the only English keyword here is
  // "puzzle", so the translated list is not paired with the English word by word.
  for (const char* expected :
       {"<summary xml:lang=\"de\">Reihen abräumen</summary>", "<p xml:lang=\"de\">Ein Puzzle. Zieh Teile.</p>",
        "<li xml:lang=\"de\">Bombe: herunterzählen</li>", "<keyword xml:lang=\"de\">Reihen</keyword>",
        "<summary xml:lang=\"pt_BR\">Limpe linhas \\ agora</summary>"}) {
    EXPECT_NE(metainfo.find(expected), std::string::npos) << expected << " in\n" << metainfo;
  }
  EXPECT_EQ(metainfo.find("<name xml:lang"), std::string::npos) << "the name is the same in every language";
  // An English summary that had been replaced fails here as well, since npos is greater than any
  // position found.
  EXPECT_LT(metainfo.find("<summary>Clear lines"), metainfo.find("<summary xml:lang=\"de\""))
      << "the English text comes first";
  EXPECT_EQ(metainfo.find("<p xml:lang=\"pt_BR\""), std::string::npos) << "a language without the text is skipped";
}

TEST(DesktopTranslationsTest, LocalesAreSpelledAsTheFreedesktopFilesSpellThem) {
  struct Case {
    const char* language;
    const char* code;
    const char* locale;
  };
  // The code alone does not settle the locale: "pt" and "zh" gain a region, "zh-tw" changes its
  // separator and case, and "in", the old code for Indonesian, becomes "id". German and Serbian
  // show a code passing through unchanged.
  for (const Case& c :
       {Case{"German", "de", "de"}, Case{"Portuguese", "pt", "pt_BR"}, Case{"Chinese", "zh", "zh_CN"},
        Case{"ChineseTW", "zh-tw", "zh_TW"}, Case{"Indonesian", "in", "id"}, Case{"Serbian", "sr", "sr"}}) {
    EXPECT_EQ(DesktopLocale(c.language, c.code), c.locale) << c.language;
  }
}

// A file that cannot be opened gives an empty string, which then shows up as absent translations
// in the test below.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopTranslationsTest, TheShippedFilesAreTranslatedWholeIntoEveryLanguage) {
  const std::vector<DesktopLanguage> languages =
      ReadDesktopLanguages(std::string(TESSARO_TESTS_DIR) + "/../assets/localization");
  // English and 33 translations. The loop below starts at 1 and would check nothing on an empty
  // list, so the count is asserted first; it has to change when a language is added.
  ASSERT_EQ(languages.size(), 34u);
  const std::string folder = std::string(TESSARO_TESTS_DIR) + "/../packaging/";
  Misses misses;
  const std::string entry = TranslateDesktopEntry(Read(folder + "org.tessaro.game.desktop"), languages, misses);
  const std::string metainfo = TranslateMetainfo(Read(folder + "org.tessaro.game.metainfo.xml"), languages, misses);
  for (const std::string& miss : misses) ADD_FAILURE() << "untranslated: " << miss;
  std::set<std::string> locales;
  for (std::size_t i = 1; i < languages.size(); ++i) {
    const std::string& locale = languages[i].locale;
    SCOPED_TRACE(locale);
    // Two languages with one locale would write the same key twice into the entry.
    EXPECT_TRUE(locales.insert(locale).second) << "two languages share the locale";
    // Name is left out because a text equal to the English gets no line of its own.
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      // The leading line break ties the key to the start of a line, so a longer key with the same
      // ending cannot match.
      EXPECT_NE(entry.find(std::string("\n") + key + "[" + locale + "]="), std::string::npos) << key;
    }
    const std::string lang = "xml:lang=\"" + locale + "\"";
    // The space after the tag name keeps "<p " from matching longer names that begin with p, and
    // the closing quote in lang keeps "pt" from matching "pt_BR".
    for (const char* tag : {"<summary ", "<p ", "<li ", "<keyword "}) {
      EXPECT_NE(metainfo.find(tag + lang), std::string::npos) << tag;
    }
  }
}

TEST(DesktopTranslationsTest, TheMetadataListsEachTableLanguageUnderItsLocale) {
  // Software centres filter by this list: a code of the language alone would claim a variant
  // the table does not speak (European Portuguese for a Brazilian table).
  const std::vector<DesktopLanguage> languages =
      ReadDesktopLanguages(std::string(TESSARO_TESTS_DIR) + "/../assets/localization");
  // English is the first entry and is listed as "en", so the loop adds only the entries after it.
  std::set<std::string> expected{"en"};
  for (std::size_t i = 1; i < languages.size(); ++i) expected.insert(languages[i].locale);
  pugi::xml_document metainfo;
  ASSERT_TRUE(
      metainfo.load_file((std::string(TESSARO_TESTS_DIR) + "/../packaging/org.tessaro.game.metainfo.xml").c_str()));
  std::set<std::string> listed;
  // pugixml returns null nodes for absent elements, so metadata without a languages block gives an
  // empty set and fails the comparison at the end.
  for (const pugi::xml_node lang : metainfo.child("component").child("languages").children("lang")) {
    // The set would swallow a repeated entry, so duplicates are caught as they are inserted.
    EXPECT_TRUE(listed.insert(lang.text().get()).second) << "listed twice: " << lang.text().get();
  }
  // Equality works both ways: a table without an entry fails, and so does an entry without a
  // table.
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace packaging
