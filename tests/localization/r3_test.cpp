/*
 * Checks the constants of R3, first as bare keys and then as texts, clips and sprites resolved
 * through the current language. The R3Test cases need neither an engine nor tables. The
 * OmuStringTest cases run on LocalizationFixture, whose SetUp builds the engine before the test
 * writes its tables, so those are loaded by a later lookup. From then on ChangeLanguage decides
 * what the same constant gives.
 */
#include "localization/r3.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "localization/omu_string.h"
#include "localization_fixture.h"

namespace omu {
namespace {

using testing::LocalizationFixture;

// Spelled out in full so that the check does not depend on R3 itself. The order is by byte value,
// capitals before small letters: TxtKeyUndo precedes TxtKeysTitle, and DeskModeTimer precedes
// DeskModes. A new key goes in at its sorted place, and the 126 asserted below and in the English
// table's test changes with it.
const std::vector<std::string> kKeysInOrder = {
    "AppName",
    "BtnClose",
    "BtnDownload",
    "BtnFacebook",
    "BtnHome",
    "BtnLater",
    "BtnMore",
    "BtnNextTime",
    "BtnOk",
    "BtnPlay",
    "BtnReset",
    "BtnRestart",
    "BtnRetry",
    "BtnShare",
    "BtnSkip",
    "BtnStartTutorials",
    "BtnWatchAgain",
    "DeskAbout",
    "DeskComment",
    "DeskFeatures",
    "DeskGenericName",
    "DeskKeywords",
    "DeskModeBomb",
    "DeskModeClassic",
    "DeskModeTimer",
    "DeskModes",
    "KeyBackspace",
    "KeyCtrl",
    "KeyDelete",
    "KeyEnter",
    "KeyEsc",
    "KeyShift",
    "KeySpace",
    "KeyTab",
    "Mode01",
    "Mode02",
    "Mode03",
    "Mode04",
    "Notice01",
    "Notice02",
    "Notice03",
    "Notice04",
    "NoticeTitle",
    "ShareMsg",
    "TipsBombOver",
    "TipsNoPlace",
    "TipsTimeOut",
    "TxtBestNum",
    "TxtBomb",
    "TxtBombIntro",
    "TxtClear",
    "TxtCoachNotice",
    "TxtColorMarks",
    "TxtComboAmazing",
    "TxtComboDouble",
    "TxtComboTriple",
    "TxtDaily",
    "TxtDailyShare",
    "TxtDarkTheme",
    "TxtDelete",
    "TxtGameOver",
    "TxtGameWillBeOver",
    "TxtHelp01",
    "TxtHelp02",
    "TxtHelp03",
    "TxtHelp04",
    "TxtHelp05",
    "TxtHexIntro01",
    "TxtHexIntro02",
    "TxtIntro02",
    "TxtIntro03",
    "TxtKeyBack",
    "TxtKeyFocus",
    "TxtKeyFullScreen",
    "TxtKeyHelp",
    "TxtKeyHint",
    "TxtKeyMove",
    "TxtKeyNewGame",
    "TxtKeyPause",
    "TxtKeyPick",
    "TxtKeyPlace",
    "TxtKeyQuit",
    "TxtKeySettings",
    "TxtKeyTrash",
    "TxtKeyUndo",
    "TxtKeysTitle",
    "TxtMoregame",
    "TxtMusic",
    "TxtNewBest",
    "TxtNewGameAsk",
    "TxtNoRecords",
    "TxtOpenLink",
    "TxtPauseHint",
    "TxtPaused",
    "TxtPlusModeIntro",
    "TxtPlusModeTitle",
    "TxtQuitGame",
    "TxtRate",
    "TxtRateDetail",
    "TxtRecordDetail",
    "TxtRecords",
    "TxtReplay",
    "TxtSaveFailed",
    "TxtSettings",
    "TxtSound",
    "TxtStatAverage",
    "TxtStatBest",
    "TxtStatCoached",
    "TxtStatGames",
    "TxtStatLines",
    "TxtStatLongest",
    "TxtStatMostLines",
    "TxtStatReset",
    "TxtStatSinceReset",
    "TxtStatStreak",
    "TxtStatTime",
    "TxtStatistics",
    "TxtStreakNum",
    "TxtThemes",
    "TxtTimeMode",
    "TxtTimeModeIntro1",
    "TxtTimeModeIntro2",
    "TxtTimeModeIntro3",
    "TxtTryThis",
    "TxtWarning",
    "TxtWelcome",
};

TEST(R3Test, TheTextKeysComeInTheTableOrder) {
  std::vector<std::string> keys;
  for (const OmuString* key : R3::strings::All()) keys.push_back(key->key);
  EXPECT_EQ(keys, kKeysInOrder);
}

// The order test sees only the keys that All() lists, not which member carries which key. This one
// starts from the members by name, for a sample of them.
TEST(R3Test, EachMemberNamesItsOwnKey) {
  const std::vector<std::pair<const OmuString*, std::string>> members = {
      {&R3::strings::AppName, "AppName"},           {&R3::strings::BtnStartTutorials, "BtnStartTutorials"},
      {&R3::strings::NoticeTitle, "NoticeTitle"},   {&R3::strings::ShareMsg, "ShareMsg"},
      {&R3::strings::TipsBombOver, "TipsBombOver"}, {&R3::strings::TipsNoPlace, "TipsNoPlace"},
      {&R3::strings::TipsTimeOut, "TipsTimeOut"},   {&R3::strings::TxtBestNum, "TxtBestNum"},
      {&R3::strings::TxtMoregame, "TxtMoregame"},   {&R3::strings::TxtWelcome, "TxtWelcome"},
  };
  for (const auto& [member, name] : members) {
    SCOPED_TRACE(name);
    EXPECT_EQ(member->key, name);
  }
  // Collects addresses, not keys: a member listed twice in All() would leave fewer than 126.
  std::set<const OmuString*> distinct(R3::strings::All().begin(), R3::strings::All().end());
  EXPECT_EQ(distinct.size(), 126u);
  EXPECT_EQ(std::vector<std::string>(R3::audios::All().begin(), R3::audios::All().end()),
            (std::vector<std::string>{"Hello"}));
  EXPECT_EQ(std::vector<std::string>(R3::sprites::All().begin(), R3::sprites::All().end()),
            (std::vector<std::string>{"LocalizedSprite"}));
}

class OmuStringTest : public LocalizationFixture {};

TEST_F(OmuStringTest, ReadsAsTheCurrentTextAndFormats) {
  // TxtRate is present but empty and stands only in the English table; TxtWelcome stands in
  // neither. The checks of empty and missing texts below depend on this.
  WriteTable("English",
             "<string key=\"BtnOk\">OK</string><string key=\"TxtBestNum\">Best: {0}</string>"
             "<string key=\"TxtRate\"/>");
  WriteTable("Korean", "<string key=\"BtnOk\">확인</string><string key=\"TxtBestNum\">최고 점수: {0}</string>");

  EXPECT_EQ(std::string(R3::strings::BtnOk), "OK");
  EXPECT_EQ(R3::strings::TxtBestNum.Format(1520), "Best: 1520");
  // The constant holds a key and no text, so the same BtnOk reads "OK" before this switch and the
  // Korean text after it.
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
  EXPECT_EQ(std::string(R3::strings::BtnOk), "확인");
  EXPECT_EQ(R3::strings::TxtBestNum.Format(7), "최고 점수: 7");

  // Missing and empty texts read as empty; formatting them gives none.
  EXPECT_EQ(std::string(R3::strings::TxtWelcome), "");
  // Format returns an optional, so a caller has to handle none, whereas plain reading falls back
  // to "".
  EXPECT_EQ(R3::strings::TxtWelcome.Format(1), std::nullopt);
  // Back to English, because in Korean TxtRate would be a second missing text and not an empty
  // one.
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::English));
  EXPECT_EQ(std::string(R3::strings::TxtRate), "");
  EXPECT_EQ(R3::strings::TxtRate.Format(), std::nullopt);

  // Copying takes the key along, and a changed copy looks up its new key without touching the
  // shared constant. Plain reading does not format, so {0} stays in the text.
  OmuString copy = R3::strings::BtnOk;
  copy.key = "TxtBestNum";
  EXPECT_EQ(R3::strings::BtnOk.key, "BtnOk");
  EXPECT_EQ(std::string(copy), "Best: {0}");
  EXPECT_EQ(std::string(OmuString("BtnOk")), "OK");
}

// Resolving takes two steps: the current language's table turns the key into a name, and the
// library turns that name into the registered object. The names set here must therefore equal
// those in the French table.
TEST_F(OmuStringTest, ClipsAndSpritesComeFromTheLibrariesByTheNamesInTheTable) {
  auto hello = std::make_shared<engine::AudioClip>();
  hello->name = "Localization/French/Bonjour";
  engine::AudioClipLibrary::Register(hello);
  auto banner = std::make_shared<engine::Sprite>();
  banner->name = "Localization/French/Banner";
  engine::SpriteLibrary::Register(banner);
  WriteTable("English", "<string key=\"BtnOk\">OK</string>");
  WriteTable("French",
             "<audio key=\"Hello\" name=\"Localization/French/Bonjour\"/>"
             "<sprite key=\"LocalizedSprite\" name=\"Localization/French/Banner\"/>"
             "<sprite key=\"Unregistered\" name=\"Localization/French/Banner\"/>");

  // English is current and its table has no audio entry, so the registered clip is not found.
  EXPECT_EQ(R3::audios::Hello(), nullptr);
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::French));
  // Compares shared pointers, so it must be the very object registered, not an equal one.
  EXPECT_EQ(R3::audios::Hello(), hello);
  EXPECT_EQ(R3::sprites::LocalizedSprite(), banner);
  // The table gives this key the same registered banner as LocalizedSprite, yet null is expected.
  // What sets it apart is that R3::sprites::All() does not list the key.
  EXPECT_EQ(OmuLocalization::GetSprite("Unregistered"), nullptr);
  // The libraries outlive the engine and the fixture's TearDown leaves them alone, so they are
  // emptied here to keep these objects out of later tests.
  engine::AudioClipLibrary::Clear();
  engine::SpriteLibrary::Clear();
}

}  // namespace
}  // namespace omu
