/*
 * Checks the table of a single language on its own, without a manager or a scene. It covers lookup
 * by key, replacing and appending entries, the flag, and the progress of an automatic translation.
 * Name and code are worked out on their first read and then kept, so the order of reads and
 * SetLanguage calls decides what they return.
 */
#include "localization/localized_language.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace omu {
namespace {

// BtnOk appears twice on purpose; the later entry must never be what a lookup returns.
std::vector<zarnith::StringKV> Texts() { return {{"BtnOk", "OK"}, {"BtnHome", "Home"}, {"BtnOk", "shadowed"}}; }

TEST(LocalizedLanguageTest, LookupsTakeTheFirstEntryOfAKey) {
  const LocalizedLanguage language(Texts());
  EXPECT_EQ(language.GetString("BtnOk"), "OK");
  EXPECT_EQ(language.GetString("BtnHome"), "Home");
  // Keys are compared with their case, so btnok does not match BtnOk.
  EXPECT_EQ(language.GetString("btnok"), std::nullopt);
  EXPECT_EQ(language.GetString(""), std::nullopt);
  // Texts, clips and sprites are looked up separately: a key that has a text has no clip or sprite
  // by that.
  EXPECT_EQ(language.GetAudio("BtnOk"), nullptr);
  EXPECT_EQ(language.GetSprite("BtnOk"), nullptr);
}

TEST(LocalizedLanguageTest, SetReplacesAnExistingEntryOrAppendsOne) {
  LocalizedLanguage language(Texts());
  language.SetString("BtnOk", "Okay");
  // The size stays at 3, so the duplicate is still there; the lookup below gives the new text
  // because the first entry was the one rewritten.
  EXPECT_EQ(language.LocalizedStrings().size(), 3u);
  EXPECT_EQ(language.GetString("BtnOk"), "Okay");
  language.SetString("TxtRate", "Rate Us");
  // TxtRate was not in the table, so it goes to the end and the size grows from 3 to 4.
  EXPECT_EQ(language.LocalizedStrings().size(), 4u);
  EXPECT_EQ(language.LocalizedStrings().back().Key(), "TxtRate");

  auto sprite = std::make_shared<engine::Sprite>();
  auto other = std::make_shared<engine::Sprite>();
  language.SetSprite("LocalizedSprite", sprite);
  language.SetSprite("LocalizedSprite", other);
  EXPECT_EQ(language.LocalizedSprites().size(), 1u);
  EXPECT_EQ(language.GetSprite("LocalizedSprite"), other);

  auto clip = std::make_shared<engine::AudioClip>();
  language.SetAudio("Hello", clip);
  EXPECT_EQ(language.GetAudio("Hello"), clip);
  EXPECT_EQ(language.LocalizedAudio().size(), 1u);
}

TEST(LocalizedLanguageTest, NamesAndCodesAreFilledOnFirstReadAndKeptAfterwards) {
  LocalizedLanguage language;
  EXPECT_TRUE(language.LocalizedStrings().empty());
  language.SetLanguage(Language::ChineseTW);
  EXPECT_EQ(language.Language(), Language::ChineseTW);
  EXPECT_EQ(language.LanguageName(), "ChineseTW");
  EXPECT_EQ(language.LanguageCode(), "zh-tw");
  EXPECT_EQ(language.ToString(), "ChineseTW");

  // Once read, they stay even when the language changes; an explicit one always wins.
  language.SetLanguage(Language::Indonesian);
  EXPECT_EQ(language.LanguageName(), "ChineseTW");
  EXPECT_EQ(language.LanguageCode(), "zh-tw");
  // ToString follows the language itself, while the name read earlier is still ChineseTW.
  EXPECT_EQ(language.ToString(), "Indonesian");
  // An empty name undoes the kept one, so the next read fills it again from the current language,
  // Indonesian.
  language.SetLanguageName("");
  language.SetLanguageCode("id");
  EXPECT_EQ(language.LanguageName(), "Indonesian");
  EXPECT_EQ(language.LanguageCode(), "id");
}

TEST(LocalizedLanguageTest, SettingTheLanguageFetchesItsFlagByTheLowerCasePath) {
  auto flag = std::make_shared<engine::Sprite>();
  // The flag path is built from the language name in lower case, so ChineseTW leads to this sprite
  // name.
  flag->name = "flags/chinesetw_flag";
  engine::SpriteLibrary::Register(flag);
  LocalizedLanguage language;
  language.SetLanguage(Language::ChineseTW);
  EXPECT_EQ(language.Flag(), flag);
  engine::SpriteLibrary::Clear();
}

TEST(LocalizedLanguageTest, TranslationProgressEndsAtTheLastStep) {
  LocalizedLanguage language;
  language.SetBeingAutoTranslated(true);
  language.UpdateTranslationProgress(4);
  // Each call is one step of the given total: one of four is 0.25, three of four is 0.75.
  EXPECT_EQ(language.TranslationStep(), 1);
  EXPECT_FLOAT_EQ(language.TranslationProgress(), 0.25f);
  EXPECT_TRUE(language.IsBeingAutoTranslated());
  language.UpdateTranslationProgress(4);
  language.UpdateTranslationProgress(4);
  EXPECT_FLOAT_EQ(language.TranslationProgress(), 0.75f);
  language.UpdateTranslationProgress(4);
  // The fourth call reaches the total. The step stays at 4, but the progress drops to 0 instead of
  // showing 1, and the translating state is switched off.
  EXPECT_EQ(language.TranslationStep(), 4);
  EXPECT_FLOAT_EQ(language.TranslationProgress(), 0.f);
  EXPECT_FALSE(language.IsBeingAutoTranslated());

  LocalizedLanguage none;
  none.SetBeingAutoTranslated(true);
  // A total of 0 must not end in a division by zero: the translation simply ends, with progress 0.
  none.UpdateTranslationProgress(0);
  EXPECT_FALSE(none.IsBeingAutoTranslated());
  EXPECT_FLOAT_EQ(none.TranslationProgress(), 0.f);
}

}  // namespace
}  // namespace omu
