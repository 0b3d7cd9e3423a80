/*
 * Plays whole launches of the game with a language picker and checks what is left behind: the
 * current language, the stored preference and the label texts. Launch builds the picker and two
 * labels in the scene and runs a frame; Relaunch before it stands for closing and starting the
 * game again. The desktop's language comes from a DesktopLanguage object, which has to exist
 * before Launch. Preferences carry over from one launch to the next, so tests that loop over cases
 * clear or overwrite them first.
 */
#include "localization/trans_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_language.h"
#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localization/flag.h"
#include "localization/localized_string.h"
#include "localization/omu_localization.h"
#include "localization_fixture.h"

namespace omu {
namespace {

using testing::DesktopLanguage;
using testing::LocalizationFixture;

// A picker offering English, French, German, Korean and ChineseTW, and two labels.
class TransManagerTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // These are the same five languages that Launch offers by default. No other language has a
    // table, which the test with Welsh relies on.
    WriteTable("English", "<string key=\"BtnPlay\">Play</string><string key=\"BtnHome\">Home</string>");
    WriteTable("French", "<string key=\"BtnPlay\">Jouer</string><string key=\"BtnHome\">Accueil</string>");
    WriteTable("German", "<string key=\"BtnPlay\">Spielen</string><string key=\"BtnHome\">Start</string>");
    WriteTable("Korean", "<string key=\"BtnPlay\">플레이</string><string key=\"BtnHome\">홈</string>");
    WriteTable("ChineseTW", "<string key=\"BtnPlay\">開始</string><string key=\"BtnHome\">首頁</string>");
  }

  // One launch: the scene is built and its first frame runs.
  void Launch(const std::vector<Language>& offered = {Language::English, Language::French, Language::German,
                                                      Language::Korean, Language::ChineseTW}) {
    engine::Scene& scene = Engine().scene();
    engine::GameObject* screen = scene.CreateRoot("TransScreen", true);
    engine::GameObject* ui = screen->CreateChild("TransUI");
    // The picker starts hidden, so its buttons do not start until Tap shows it and runs a frame.
    ui->SetActive(false);
    engine::GameObject* list = ui->CreateChild("TransList");
    for (const Language language : offered) {
      // The child is named after its language because Tap looks the button up by that name.
      engine::GameObject* button = list->CreateChild(LanguageName(language));
      button->AddComponent<engine::Button>();
      button->AddComponent<Flag>()->language = language;
    }
    auto* manager = screen->AddComponent<TransManager>();
    // Both fields are filled after the component is added but before the first Step, so the
    // manager has its picker by the time that frame runs.
    manager->TransUI = ui;
    manager->TransList = list;
    // After a relaunch these pointers still refer to the labels of the previous launch, so they
    // are dropped before the new ones are added.
    labels_.clear();
    for (const char* key : {"BtnPlay", "BtnHome"}) {
      engine::GameObject* object = scene.CreateRoot(std::string("Label-") + key, true);
      labels_.push_back(object->AddComponent<engine::Text>());
      object->AddComponent<LocalizedString>()->key = key;
    }
    Engine().Step();
  }

  [[nodiscard]] std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const engine::Text* label : labels_) texts.push_back(label->text);
    return texts;
  }
  [[nodiscard]] static std::string Stored() {
    // The fallback text tells a preference that was never stored from one stored as an empty
    // string.
    return engine::PlayerPrefs::GetString(TransManager::kUserLanguagePref, "<none>");
  }

  // Shows the picker, lets a frame run, then presses the button. No frame follows the press, so a
  // caller sees what the press alone has changed. A missing button ends just this helper, not the
  // calling test.
  void Tap(Language language) {
    engine::GameObject* button = TransManager::instance->TransList->Find(LanguageName(language));
    ASSERT_NE(button, nullptr);
    TransManager::instance->UIShow();
    Engine().Step();  // the buttons start and listen
    button->GetComponent<engine::Button>()->Press();
  }

  // Not owned here. The order is BtnPlay, then BtnHome, and Shown returns the texts in that order.
  std::vector<engine::Text*> labels_;
};

TEST_F(TransManagerTest, TheFirstLaunchFollowsTheDesktopWhenThePickerOffersItsLanguage) {
  struct Case {
    const char* locale;
    Language expected;
    std::vector<std::string> shown;
  };
  // Italian falls back to English here because the default picker has no button for it; with every
  // language offered, the next test gets Italian from the same locale.
  const std::vector<Case> cases = {
      {"fr_FR.UTF-8", Language::French, {"Jouer", "Accueil"}},
      {"de_AT.UTF-8", Language::German, {"Spielen", "Start"}},
      {"zh_TW.UTF-8", Language::ChineseTW, {"開始", "首頁"}},
      // No button (or no language at all): English.
      {"nb_NO.UTF-8", Language::English, {"Play", "Home"}},
      {"it_IT.UTF-8", Language::English, {"Play", "Home"}},
      {"C", Language::English, {"Play", "Home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // A launch stores its choice, and a stored choice beats the desktop, so without this every
    // case after the first would repeat the first one's language.
    engine::PlayerPrefs::DeleteAll();
    const DesktopLanguage desktop(c.locale);
    Relaunch();
    Launch();
    EXPECT_EQ(OmuLocalization::CurrentLanguage(), c.expected);
    // The choice is stored even when it is the English fallback.
    EXPECT_EQ(Stored(), LanguageName(c.expected));
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(TransManagerTest, TheFirstLaunchTakesTheFirstOfTheDesktopsPreferencesThatThePickerOffers) {
  struct Case {
    const char* preferences;  // LANGUAGE
    const char* locale;       // LANG
    Language expected;
  };
  // Entries are tried from left to right. In "nb_NO:nn:de_DE:fr" the first two have no button, so
  // German is taken before French is reached. In "::sv" the empty entries are passed over and
  // Swedish beats the English locale.
  const Case cases[] = {
      {"nb:es", "nb_NO.UTF-8", Language::Spanish},  // no Norwegian button: the next one
      {"nb_NO:nn:de_DE:fr", "nb_NO.UTF-8", Language::German},
      {"C:fr_FR", "C", Language::French},
      {"::sv", "en_US.UTF-8", Language::Swedish},
      {"nb:nn", "fr_FR.UTF-8", Language::French},  // the locale itself comes after the list
      {"nb:nn", "C", Language::English},
      {"", "it_IT.UTF-8", Language::Italian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preferences) + " / " + c.locale);
    engine::PlayerPrefs::DeleteAll();
    const DesktopLanguage desktop(c.locale, c.preferences);
    Relaunch();
    Launch({AllLanguages().begin(), AllLanguages().end()});
    // Only the stored name is checked, since Spanish, Swedish and Italian have no table in this
    // fixture and so could not become the current language.
    EXPECT_EQ(Stored(), LanguageName(c.expected));
  }
}

TEST_F(TransManagerTest, EveryLanguageThePickerOffersIsFoundFromItsDesktopLocale) {
  struct Case {
    const char* locale;
    Language expected;
  };
  // The territory mostly does not matter, as with fr_CA or de_CH, but it separates zh_CN from
  // zh_TW. The encoding may be absent, and a modifier such as "@latin" or "@valencia" does not
  // change the result.
  const Case cases[] = {
      {"en_US.UTF-8", Language::English},
      {"fr_CA.UTF-8", Language::French},
      {"es_MX", Language::Spanish},
      {"it_IT", Language::Italian},
      {"de_CH", Language::German},
      {"ko_KR.UTF-8", Language::Korean},
      {"zh_CN.UTF-8", Language::Chinese},
      {"ja_JP.UTF-8", Language::Japanese},
      {"ru_RU", Language::Russian},
      {"pt_BR", Language::Portuguese},
      {"pl_PL", Language::Polish},
      {"bn_BD", Language::Bengali},
      {"bs_BA.UTF-8", Language::Bosnian},
      {"ca_ES@valencia", Language::Catalan},
      {"cs_CZ", Language::Czech},
      {"cy_GB.UTF-8", Language::Welsh},
      {"da_DK", Language::Danish},
      {"fi_FI", Language::Finnish},
      {"hi_IN", Language::Hindi},
      {"hr_HR.UTF-8", Language::Croatian},
      {"hu_HU", Language::Hungarian},
      {"id_ID", Language::Indonesian},
      {"nl_BE", Language::Dutch},
      {"sk_SK", Language::Slovak},
      {"sq_AL.UTF-8", Language::Albanian},
      {"sr_RS.UTF-8", Language::Serbian},
      {"sr_RS@latin", Language::Serbian},
      {"sr_ME", Language::Serbian},
      {"sv_SE", Language::Swedish},
      {"sw_KE.UTF-8", Language::Swahili},
      {"sw_TZ", Language::Swahili},
      {"ta_IN", Language::Tamil},
      {"th_TH", Language::Thai},
      {"tr_TR", Language::Turkish},
      {"vi_VN", Language::Vietnamese},
      {"ar_EG.UTF-8", Language::Arabic},
      {"zh_TW.UTF-8", Language::ChineseTW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    engine::PlayerPrefs::DeleteAll();
    const DesktopLanguage desktop(c.locale);
    Relaunch();
    Launch({AllLanguages().begin(), AllLanguages().end()});
    EXPECT_EQ(Stored(), LanguageName(c.expected));
  }
}

TEST_F(TransManagerTest, TappingALanguageSwitchesEveryLabelAtOnceAndTheNextLaunchStartsInIt) {
  const DesktopLanguage desktop("en_GB.UTF-8");
  Launch();
  ASSERT_EQ(Shown(), (std::vector<std::string>{"Play", "Home"}));

  Tap(Language::Korean);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"플레이", "홈"})) << "in the same frame as the tap";
  EXPECT_EQ(Stored(), "Korean");
  // The switch changes the face along with the text.
  EXPECT_EQ(labels_[0]->font.family, "Noto Sans CJK KR");

  // The desktop says French now; the player's choice wins.
  const DesktopLanguage french("fr_FR.UTF-8");
  Relaunch();
  Launch();
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::Korean);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"플레이", "홈"}));
}

TEST_F(TransManagerTest, AStoredNameIsReadInAnyLetterCaseAndWrittenBackUnchanged) {
  struct Case {
    const char* stored;
    Language expected;
  };
  // The desktop is German in each case and no case expects German, so a German result would mean
  // that the stored name had been ignored.
  for (const Case c : {Case{"english", Language::English}, Case{"KOREAN", Language::Korean},
                       Case{"chinesetw", Language::ChineseTW}, Case{"French", Language::French}}) {
    SCOPED_TRACE(c.stored);
    const DesktopLanguage desktop("de_DE.UTF-8");
    // Each case overwrites the previous one's name, so the preferences need no clearing.
    engine::PlayerPrefs::SetString(TransManager::kUserLanguagePref, c.stored);
    Relaunch();
    Launch();
    EXPECT_EQ(OmuLocalization::CurrentLanguage(), c.expected);
    EXPECT_EQ(Stored(), c.stored);
  }
}

TEST_F(TransManagerTest, AStoredNameThatIsNoLanguageChangesNothingAndTheDefaultLanguageAnswers) {
  const DesktopLanguage desktop("fr_FR.UTF-8");
  engine::PlayerPrefs::SetString(TransManager::kUserLanguagePref, "Klingon");
  Launch();
  EXPECT_EQ(Stored(), "Klingon");
  // An unreadable name still counts as a stored choice: the French desktop is not consulted, and
  // the answer is English, not French.
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::English);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Play", "Home"}));
}

TEST_F(TransManagerTest, ThePickerRisesAboveTheOtherScreensWhenShown) {
  const DesktopLanguage desktop("C");
  Launch();
  engine::GameObject* screen = TransManager::instance->gameObject();
  engine::GameObject* canvas = Engine().scene().CreateRoot("Canvas", true);
  screen->SetParent(canvas);
  // Added after the picker's screen, this child takes the last place. Without it the screen would
  // already be last, and the check would pass even if UIShow moved nothing.
  canvas->CreateChild("GamePlay");
  TransManager::instance->UIShow();
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), screen);
  EXPECT_TRUE(TransManager::instance->TransUI->activeSelf());
  TransManager::instance->UIHide();
  EXPECT_FALSE(TransManager::instance->TransUI->activeSelf());
}

TEST_F(TransManagerTest, ALanguageWithoutATableLeavesTheLabelsToTheDefaultLanguage) {
  const DesktopLanguage desktop("C");
  Launch();
  // Called by name, as the default picker has no Welsh button to tap. The choice is stored
  // although the current language stays English.
  TransManager::instance->Changelanguage("Welsh");
  EXPECT_EQ(Stored(), "Welsh");
  EXPECT_EQ(OmuLocalization::CurrentLanguage(), Language::English);
}

}  // namespace
}  // namespace omu
