/*
 * Checks the manager that finds texts by key: its creation on first use, the choice and change of
 * language, the fallbacks and the loading of the next scene. Tests write table files and
 * preferences first, because the first lookup creates the manager, reads the tables and picks the
 * default language. To load again, a test destroys the manager's object and makes another lookup.
 * The manager, its event and hooks, the preferences and the log counts are shared static state, so
 * the order of set-up, load and count reset matters in most tests.
 */
#include "localization/omu_localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "localization/built_in_english_table.h"
#include "localization/omu_localization_loader.h"
#include "localization_fixture.h"

namespace omu {
namespace {

using testing::LocalizationFixture;

// TxtRate is present but empty, which differs from a missing key. ShareMsg has doubled braces,
// which formatting turns into single ones.
constexpr const char* kEnglish =
    "  <string key=\"BtnOk\">OK</string>\n"
    "  <string key=\"BtnHome\">Home</string>\n"
    "  <string key=\"TxtBestNum\">Best: {0}</string>\n"
    "  <string key=\"TxtRate\"></string>\n"
    "  <string key=\"ShareMsg\">{0} beat {1}{{!}}</string>\n";
// BtnHome, TxtRate and ShareMsg are left out, so that tests can see the English text stand in for
// them.
constexpr const char* kFrench =
    "  <string key=\"BtnOk\">D'accord</string>\n"
    "  <string key=\"TxtBestNum\">Record : {0}</string>\n";

class OmuLocalizationTest : public LocalizationFixture {
 protected:
  // This just writes the files. They are read at the first load, so a test can still set
  // preferences after calling it.
  void WriteEnglishAndFrench() {
    WriteTable("English", kEnglish);
    WriteTable("French", kFrench);
  }
};

TEST_F(OmuLocalizationTest, TheFirstLookupLoadsTheTablesAndTakesTheDefaultLanguage) {
  WriteEnglishAndFrench();
  // Asking whether the manager is initialized must not create one; the lookup below is what does.
  EXPECT_FALSE(OmuLocalization::IsInitialized());
  EXPECT_EQ(ManagerCount(), 0);

  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
  EXPECT_EQ(ManagerCount(), 1);
  EXPECT_TRUE(OmuLocalization::IsInitialized());
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::English);
  // Taking a language also stores its name, even when it came from the default and not from a
  // ChangeLanguage call.
  EXPECT_EQ(engine::PlayerPrefs::GetString(OmuLocalization::kApplicationLanguagePref), "English");
  ASSERT_NE(OmuLocalization::InstanceReference.get(), nullptr);
  EXPECT_EQ(OmuLocalization::InstanceReference->gameObject()->name, "OmuLocalization (Singleton)");
  EXPECT_EQ(OmuLocalization::InstanceReference->LanguageCount(), 2);

  // Later lookups reuse the same manager.
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnHome"), "Home");
  EXPECT_EQ(ManagerCount(), 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(OmuLocalizationTest, EveryLanguageWithATableCanBeChosen) {
  for (const Language language : AllLanguages()) {
    // Each table's text contains the language's own name, so a mix-up between two tables would
    // show in the lookup below.
    WriteTable(LanguageName(language), "<string key=\"BtnOk\">OK " + LanguageName(language) + "</string>");
  }
  // The load comes after the whole set of tables is written, because tables are read once, when
  // the manager is created.
  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  EXPECT_EQ(OmuLocalization::InstanceReference->LanguageCount(), kLanguageCount);
  for (const Language language : AllLanguages()) {
    SCOPED_TRACE(LanguageName(language));
    EXPECT_TRUE(OmuLocalization::ChangeLanguage(language));
    EXPECT_EQ(OmuLocalization::CurrentLanguage(), language);
    EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK " + LanguageName(language));
    EXPECT_EQ(engine::PlayerPrefs::GetString(OmuLocalization::kApplicationLanguagePref), LanguageName(language));
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(OmuLocalizationTest, TheStoredDefaultLanguageIsReadByItsExactName) {
  WriteEnglishAndFrench();
  // Holds the stored name, the language it should lead to, and whether the fallback to English is
  // logged. The name is matched with its case: French is found, but french is not and gives
  // English with an error.
  struct Case {
    const char* stored;
    Language expected;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"French", Language::French, false},  {"English", Language::English, false}, {"french", Language::English, true},
      {"Klingon", Language::English, true}, {"", Language::English, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::PlayerPrefs::SetString(OmuLocalization::kDefaultLanguagePref, c.stored);
    // The stored default is applied when a manager loads, so the one from the previous round has
    // to go first. In the first round there is none.
    if (OmuLocalization* manager = OmuLocalization::InstanceReference.get()) {
      Engine().scene().DestroyImmediate(manager->gameObject());
    }
    // The reset comes after the destruction and before the read below, which triggers the load, so
    // the count belongs to this case alone.
    engine::Log::ResetCounts();
    EXPECT_EQ(OmuLocalization::CurrentLanguage(), c.expected);
    EXPECT_EQ(OmuLocalization::InstanceReference->LastDefaultLanguage(), c.expected);
    EXPECT_EQ(Errors() > 0, c.logged);
  }
}

TEST_F(OmuLocalizationTest, ChangeLanguageToAMissingLanguageThenALookupFallsBackToTheDefault) {
  WriteEnglishAndFrench();
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "D'accord");

  // A failed change does not keep the old language: there is no current one afterwards. The
  // manager stays initialized and the stored name is still French.
  EXPECT_FALSE(OmuLocalization::ChangeLanguage(Language::Korean));
  EXPECT_EQ(OmuLocalization::InstanceReference->CurrentLocalizedLanguage(), nullptr);
  EXPECT_TRUE(OmuLocalization::IsInitialized());
  EXPECT_EQ(engine::PlayerPrefs::GetString(OmuLocalization::kApplicationLanguagePref), "French");

  // The lookup itself repairs this state by taking the default language, and it stores that choice
  // too.
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::English);
  EXPECT_EQ(engine::PlayerPrefs::GetString(OmuLocalization::kApplicationLanguagePref), "English");
}

TEST_F(OmuLocalizationTest, AfterAFailedChangeTheFallbackIsTheStoredDefaultLanguage) {
  WriteEnglishAndFrench();
  // With French as the stored default, the fallback can be told apart from both the language used
  // last and plain English.
  engine::PlayerPrefs::SetString(OmuLocalization::kDefaultLanguagePref, "French");
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::English));
  EXPECT_FALSE(OmuLocalization::ChangeLanguage(Language::Arabic));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "D'accord");
}

TEST_F(OmuLocalizationTest, AKeyMissingFromEveryTableGivesNoneWithoutAnError) {
  WriteEnglishAndFrench();
  // NoSuchKey is made up, while TxtWelcome is a real key of the game that these two tables lack.
  // Neither is treated as a fault.
  EXPECT_EQ(OmuLocalization::GetValueOf("NoSuchKey"), std::nullopt);
  EXPECT_EQ(OmuLocalization::GetValueOf("TxtWelcome"), std::nullopt);
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("TxtWelcome", 1), std::nullopt);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(OmuLocalizationTest, AKeyMissingFromATranslationTakesTheEnglishText) {
  WriteEnglishAndFrench();
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnHome"), "Home");
  // A text the translation does have is not overwritten by the English one. GetValueOf also leaves
  // the placeholder as it is.
  EXPECT_EQ(OmuLocalization::GetValueOf("TxtBestNum"), "Record : {0}");
}

TEST_F(OmuLocalizationTest, FormattedValues) {
  WriteEnglishAndFrench();
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("TxtBestNum", 1520), "Best: 1520");
  // Zero is a normal argument and must be printed, not taken for a missing one.
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("TxtBestNum", 0), "Best: 0");
  // Arguments can be passed one by one in mixed string types or as one vector, with the same
  // result. {0} becomes Ann, {1} becomes Bob, and {{!}} becomes {!}.
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("ShareMsg", "Ann", std::string("Bob")), "Ann beat Bob{!}");
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("ShareMsg", std::vector<std::string>{"Ann", "Bob"}), "Ann beat Bob{!}");
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("BtnOk"), "OK");
  EXPECT_EQ(Errors(), 0);

  // An empty text gives none, not the empty text.
  EXPECT_EQ(OmuLocalization::GetValueOf("TxtRate"), "");
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("TxtRate", 1), std::nullopt);

  // Too few arguments for the text: logged, and the player reads the text unfilled.
  EXPECT_EQ(OmuLocalization::GetFormatedValueOf("ShareMsg", "Ann"), "{0} beat {1}{{!}}");
  // The count was 0 before the last call, so this one error belongs to the text with too few
  // arguments. The returned text keeps its doubled braces, since no formatting took place.
  EXPECT_EQ(Errors(), 1);
}

TEST_F(OmuLocalizationTest, ATableThatDoesNotParseLeavesItsLanguageOut) {
  WriteTable("English", kEnglish);
  // The string element is never closed, so the file is not well-formed XML.
  WriteFile("French", "<localization><string key=\"BtnOk\">D'accord</localization>");
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
  EXPECT_GE(Errors(), 1);
  EXPECT_FALSE(OmuLocalization::InstanceReference->HasLanguage(Language::French));
  // The failed change leaves no current language, and the next lookup returns to English.
  EXPECT_FALSE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
}

// The start reads the tables on its worker while the window opens: the first load takes
// what was read there, a table that did not parse included, and later loads read the files.
TEST_F(OmuLocalizationTest, TheFirstLoadTakesTheTablesReadAheadOnAnotherThread) {
  WriteTable("English", kEnglish);
  WriteTable("French", "  <string key=\"BtnOk\">Lu avant</string>\n");
  WriteFile("German", "<localization><string key=\"BtnOk\">Ja</localization>");
  // The folder must be announced before ReadAhead runs, because that call takes no argument.
  OmuLocalizationLoader::ExpectReadAhead(OmuLocalizationLoader::DefaultFolder());
  // Joining at once makes sure that reading has ended before the files are rewritten below.
  std::thread(&OmuLocalizationLoader::ReadAhead).join();
  EXPECT_GE(Errors(), 1) << "the table that does not parse is logged when it is read";
  // The files now differ from what was read: French has another text and German has become valid.
  // Lu avant and a missing German therefore prove that the first load used the earlier copy.
  WriteTable("French", "  <string key=\"BtnOk\">Lu après</string>\n");
  WriteTable("German", "  <string key=\"BtnOk\">Ja</string>\n");

  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  EXPECT_FALSE(OmuLocalization::InstanceReference->HasLanguage(Language::German));
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "Lu avant");

  // Destroying the manager forces a second load. The copy read ahead has been used up, so German
  // and the new French text now come from the files.
  Engine().scene().DestroyImmediate(OmuLocalization::InstanceReference->gameObject());
  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  EXPECT_TRUE(OmuLocalization::InstanceReference->HasLanguage(Language::German));
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "Lu après");
}

// Expected for another folder and never read: nothing is waited for.
TEST_F(OmuLocalizationTest, AReadAheadOfAnotherFolderIsNeitherWaitedForNorUsed) {
  WriteEnglishAndFrench();
  // ReadAhead is never called here, so a load that waited for it would hang the test.
  OmuLocalizationLoader::ExpectReadAhead((Folder() / "elsewhere").string());
  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "D'accord");
}

TEST_F(OmuLocalizationTest, AMissingTableFallsBackToTheBuiltInEnglishLoggedOnce) {
  // One way in which tables can be missing or broken. The function sets up the folder, and the
  // rest gives the stored default, the language expected to be current and the texts expected for
  // two keys.
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* defaultLanguage;
    Language current;
    const char* ok;    // a key the French table has
    const char* home;  // a key only English has
  };
  const Case cases[] = {
      {"no localization folder", [] {}, "English", Language::English, "OK", "Home"},
      {"an empty folder", [this] { std::filesystem::create_directories(Folder()); }, "English", Language::English, "OK",
       "Home"},
      {"an English table that does not parse",
       [this] {
         WriteFile("English", "not xml at all");
         WriteTable("French", kFrench);
       },
       "French", Language::French, "D'accord", "Home"},
      {"no English table beside the French one", [this] { WriteTable("French", kFrench); }, "French", Language::French,
       "D'accord", "Home"},
      {"the default language has no table", [this] { WriteTable("English", kEnglish); }, "Korean", Language::English,
       "OK", "Home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (OmuLocalization* manager = OmuLocalization::InstanceReference.get()) {
      Engine().scene().DestroyImmediate(manager->gameObject());
    }
    // Each case starts without a folder, so no table from the case before can help. The new files
    // and the default must both be in place before the load.
    std::filesystem::remove_all(Folder());
    c.write();
    engine::PlayerPrefs::SetString(OmuLocalization::kDefaultLanguagePref, c.defaultLanguage);
    engine::Log::ResetCounts();
    // The load succeeds even without a usable file, because the built-in English takes the place
    // of the English table.
    EXPECT_TRUE(OmuLocalization::LoadIfNotInScene());
    EXPECT_GE(Errors(), 1) << "the fault is logged";
    // The fault at load time has been checked; the second reset lets the lookups below be counted
    // by themselves.
    engine::Log::ResetCounts();
    // A screen's worth of lookups: texts every time, no further log line.
    for (int k = 0; k < 40; ++k) {
      EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), c.ok);
      EXPECT_EQ(OmuLocalization::GetValueOf("BtnHome"), c.home);
    }
    // In the French cases the table's own text is used; the built-in English fills just the gaps,
    // such as BtnHome.
    EXPECT_EQ(OmuLocalization::GetFormatedValueOf("TxtBestNum", 3),
              c.current == Language::French ? "Record : 3" : "Best: 3");
    EXPECT_EQ(OmuLocalization::CurrentLanguage(), c.current);
    EXPECT_TRUE(OmuLocalization::IsInitialized());
    EXPECT_EQ(ManagerCount(), 1);
    // 80 plain lookups and a formatted one must add neither an error nor a warning.
    EXPECT_EQ(Errors() + Warnings(), 0);
  }
}

TEST_F(OmuLocalizationTest, TheBuiltInEnglishIsTheShippedEnglishTable) {
  // The binary's copy is made from the shipped file at build time; it cannot drift.
  std::ifstream shipped(std::string(TESSARO_ASSET_DIR) + "/localization/English/strings.xml", std::ios::binary);
  // Without the file there is nothing to compare, so the test stops here.
  ASSERT_TRUE(shipped);
  // The file is opened in binary mode and read whole, so the comparison covers each byte, line
  // endings included.
  const std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  EXPECT_EQ(BuiltInEnglishTable(), text);
}

TEST_F(OmuLocalizationTest, AManagerAlreadyInTheSceneIsUsedAndNothingIsLoaded) {
  WriteEnglishAndFrench();
  // The manager is placed in the scene before the first lookup, which must find it and not create
  // another.
  auto* manager = Engine().scene().CreateRoot("Authored")->AddComponent<OmuLocalization>();
  LocalizedLanguage german;
  german.SetLanguage(Language::German);
  // There is no German table on disk, so this text can come from nowhere but the manager built
  // here.
  german.SetString("BtnOk", "Jawohl");
  manager->AddLanguage(german);
  engine::PlayerPrefs::SetString(OmuLocalization::kDefaultLanguagePref, "German");

  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "Jawohl");
  EXPECT_EQ(OmuLocalization::InstanceReference.get(), manager);
  EXPECT_EQ(ManagerCount(), 1);
}

TEST_F(OmuLocalizationTest, AChangeRefreshesTextsThenSpritesThenRaisesTheEvent) {
  WriteEnglishAndFrench();
  std::vector<std::string> log;
  // The two refresh hooks are replaced by recorders, so that the log shows the order of the steps
  // and not their effect on components.
  OmuLocalization::refreshLocalizedStrings = [&] { log.push_back("texts"); };
  OmuLocalization::refreshLocalizedSprites = [&] { log.push_back("sprites"); };
  OmuLocalization::onLanguageChanged.Add(
      &log, [&] { log.push_back("event " + std::to_string(static_cast<int>(OmuLocalization::CurrentLanguage()))); });
  // Removes the handler when the test ends, also when an ASSERT returns early. It is declared
  // after log and so destroyed before it, which means the event never keeps a handler that points
  // to a dead vector.
  struct Unsubscribe {
    const void* key;
    ~Unsubscribe() { OmuLocalization::onLanguageChanged.Remove(key); }
  } unsubscribe{&log};

  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  // The number is the enum value of French, which shows that the new language is already current
  // when the event is raised.
  EXPECT_EQ(log, (std::vector<std::string>{"texts", "sprites", "event 1"}));
  log.clear();
  EXPECT_FALSE(OmuLocalization::ChangeLanguage(Language::Thai));
  // A failed change runs neither the refreshes nor the event.
  EXPECT_TRUE(log.empty());
}

TEST_F(OmuLocalizationTest, ReplacingTheLanguagesKeepsTheCurrentOneWhenTheNewListHasIt) {
  WriteEnglishAndFrench();
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  OmuLocalization& manager = *OmuLocalization::InstanceReference;
  std::vector<LocalizedLanguage> languages = manager.LocalizedLanguages();
  // French moves to another index, so the current language has to be found again by its value. The
  // changed text below shows that the new list is read and not the old one.
  std::swap(languages.front(), languages.back());
  languages.front().SetString("BtnOk", "Bien");
  manager.SetLocalizedLanguages(languages);
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "Bien");

  // After the swap the last entry is English, so French is no longer in the list. The current
  // language is dropped, and the next lookup takes the default.
  manager.SetLocalizedLanguages({languages.back()});
  EXPECT_EQ(manager.CurrentLocalizedLanguage(), nullptr);
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
}

TEST_F(OmuLocalizationTest, LoadNextLevelWithoutASceneIsLoggedAndLoadsNothing) {
  WriteEnglishAndFrench();
  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  // Errors from the load are cleared, so the one counted below comes from LoadNextLevel.
  engine::Log::ResetCounts();
  const std::string before = Engine().scene().name;
  OmuLocalization::LoadNextLevel();
  EXPECT_EQ(Errors(), 1);
  // Time passes so that a load scheduled by mistake would get the chance to run.
  Engine().Advance(5);
  EXPECT_EQ(Engine().scene().name, before);
}

TEST_F(OmuLocalizationTest, LoadNextLevelLoadsTheNextSceneAfterTheDelayInRealTime) {
  WriteEnglishAndFrench();
  // Counts the builds of the scene, which shows both that the load waits and that it happens once.
  int built = 0;
  engine::SceneRegistry::Register("Levels", [&](engine::Scene& scene) {
    ++built;
    scene.CreateRoot("LevelsRoot");
  });
  ASSERT_TRUE(OmuLocalization::LoadIfNotInScene());
  // The next scene and the delay are set on the instance, so the manager must have been loaded
  // before.
  OmuLocalization::InstanceReference->m_nextScene.sceneName = "Levels";
  OmuLocalization::InstanceReference->m_loadSceneDelay = 2;
  engine::Time::timeScale = 0;  // the load runs on real time and sets the scale back to 1

  OmuLocalization::LoadNextLevel();
  // The scale is back at 1 as soon as the call returns, well before the scene changes.
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  // 1.9 seconds are short of the delay of 2; another 0.3 make 2.2 and the scene is built.
  Engine().Advance(1.9);
  EXPECT_EQ(built, 0);
  Engine().Advance(0.3);
  EXPECT_EQ(built, 1);
  EXPECT_NE(Engine().scene().Find("LevelsRoot"), nullptr);
  // The manager is kept across the load, with its language.
  EXPECT_EQ(ManagerCount(), 1);
  EXPECT_EQ(OmuLocalization::GetValueOf("BtnOk"), "OK");
  // The registered builder refers to the local counter, so it must not stay behind after the test.
  engine::SceneRegistry::Clear();
}

}  // namespace
}  // namespace omu
