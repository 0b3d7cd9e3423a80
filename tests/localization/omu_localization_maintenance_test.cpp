/*
 * Checks how the manager keeps its language tables in order: dropping entries whose keys are not
 * registered, replacing or adding a whole language, and reporting the registered keys. Each test
 * fills the manager by hand through AddLanguage and the key setters, so no table files are
 * involved. Languages keep the order in which they were added, and the tests read them back by
 * index.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "localization/omu_localization.h"

namespace omu {
namespace {

// Builds a language from its texts in one expression; the texts are taken by value and moved in.
LocalizedLanguage Make(Language value, std::vector<zarnith::StringKV> texts) {
  LocalizedLanguage language(std::move(texts));
  language.SetLanguage(value);
  return language;
}

// The manager's table upkeep needs no scene: a detached object is enough.
class OmuLocalizationMaintenanceTest : public ::testing::Test {
 protected:
  // The object must stay declared before the reference below, because members are initialised in
  // this order and the component is created on the object.
  engine::GameObject object{"OmuLocalization"};
  OmuLocalization& manager = *object.AddComponent<OmuLocalization>();
};

TEST_F(OmuLocalizationMaintenanceTest, ValidateDropsWhatIsNotRegisteredInEveryLanguage) {
  LocalizedLanguage english = Make(Language::English, {{"BtnOk", "OK"}, {"TxtRate", "Rate Us"}});
  english.SetSprite("LocalizedSprite", std::make_shared<engine::Sprite>());
  english.SetSprite("Banner", std::make_shared<engine::Sprite>());
  english.SetAudio("Hello", std::make_shared<engine::AudioClip>());
  manager.AddLanguage(english);
  // The unwanted key comes second in English but first here, so the removal must not depend on its
  // position.
  manager.AddLanguage(Make(Language::French, {{"TxtRate", "Notez-nous"}, {"BtnOk", "D'accord"}}));
  // BtnHome is registered but no language has it. Validate does not add it, which is why one text
  // per language is left below.
  manager.SetStringKeys({"BtnOk", "BtnHome"});
  manager.SetSpriteKeys({"LocalizedSprite"});
  // With no audio key registered, the English clip has to go.
  manager.SetAudioKeys({});
  manager.Validate();

  for (const LocalizedLanguage& language : manager.LocalizedLanguages()) {
    SCOPED_TRACE(language.ToString());
    EXPECT_EQ(language.GetString("TxtRate"), std::nullopt);
    EXPECT_NE(language.GetString("BtnOk"), std::nullopt);
    EXPECT_EQ(language.LocalizedStrings().size(), 1u);
    EXPECT_EQ(language.LocalizedAudio().size(), 0u);
  }
  EXPECT_EQ(manager.LocalizedLanguages()[0].LocalizedSprites().size(), 1u);
  EXPECT_NE(manager.LocalizedLanguages()[0].GetSprite("LocalizedSprite"), nullptr);
}

TEST_F(OmuLocalizationMaintenanceTest, ReplaceGivesTheTextsToEveryMatchingLanguageOrAppends) {
  manager.AddLanguage(Make(Language::German, {{"BtnOk", "alt"}}));
  manager.AddLanguage(Make(Language::English, {{"BtnOk", "OK"}}));
  // A second German table, so that a replacement which stops at the first match would be noticed
  // at index 2.
  manager.AddLanguage(Make(Language::German, {{"BtnOk", "auch alt"}}));
  manager.ReplaceLocalizedLanguage(Make(Language::German, {{"BtnOk", "Ja"}, {"BtnHome", "Start"}}));
  // Both German tables were replaced in place, so the count stays at 3 and English keeps its index
  // 1.
  ASSERT_EQ(manager.LanguageCount(), 3);
  EXPECT_EQ(manager.LocalizedLanguages()[0].GetString("BtnHome"), "Start");
  EXPECT_EQ(manager.LocalizedLanguages()[2].GetString("BtnOk"), "Ja");
  EXPECT_EQ(manager.LocalizedLanguages()[1].GetString("BtnOk"), "OK");

  EXPECT_FALSE(manager.HasLanguage(Language::Thai));
  // No table matches Thai, so this one is appended and the count goes from 3 to 4.
  manager.ReplaceLocalizedLanguage(Make(Language::Thai, {{"BtnOk", "ตกลง"}}));
  EXPECT_EQ(manager.LanguageCount(), 4);
  EXPECT_TRUE(manager.HasLanguage(Language::Thai));
}

TEST_F(OmuLocalizationMaintenanceTest, KeysAndRanges) {
  EXPECT_EQ(manager.GetStringMaxRange(), 0);
  manager.SetStringKeys({"BtnOk", "BtnHome"});
  manager.SetAudioKeys({"Hello"});
  // A range is the number of registered keys, not the last valid index: two keys give 2.
  EXPECT_EQ(manager.GetStringMaxRange(), 2);
  EXPECT_EQ(manager.GetAudioMaxRange(), 1);
  EXPECT_EQ(manager.GetSpriteMaxRange(), 0);
  const auto keys = manager.Keys();
  // The group for sprites is present although it is empty, so callers find the three names in the
  // map either way.
  EXPECT_EQ(keys, (std::map<std::string, std::vector<std::string>>{
                      {"strings", {"BtnOk", "BtnHome"}}, {"audios", {"Hello"}}, {"sprites", {}}}));
}

}  // namespace
}  // namespace omu
