/*
 * Checks that labels, sprites, fonts and audio clips in a scene show the content of the current
 * language and follow a change of it. The tests write small language tables, build objects that
 * carry the localized components, and step the engine so that the components start. They then call
 * OmuLocalization::ChangeLanguage and read the result back from the engine's own Text, Image or
 * audio objects. Labels are reached through the shared list LocalizedString::LocalizedStrings, and
 * font followers through the onLanguageChanged event, so a component that failed to start must not
 * appear in the list, nor a destroyed one stay subscribed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/language_fonts.h"
#include "localization/localized_audio.h"
#include "localization/localized_font.h"
#include "localization/localized_sprite.h"
#include "localization/localized_string.h"
#include "localization/omu_localization.h"
#include "localization_fixture.h"

namespace omu {
namespace {

using testing::LocalizationFixture;

// The tables are on disk before a test body runs, but nothing is loaded yet, so a test may still
// overwrite one of them before its first step.
class LocalizedComponentsTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    WriteTable("English",
               "<string key=\"BtnPlay\">Play</string><string key=\"BtnHome\">Home</string>"
               "<sprite key=\"LocalizedSprite\" name=\"Test/Banner-en\"/>");
    WriteTable("Korean",
               "<string key=\"BtnPlay\">플레이</string><string key=\"BtnHome\">홈</string>"
               "<sprite key=\"LocalizedSprite\" name=\"Test/Banner-ko\"/>");
    // Arabic has neither BtnHome nor a sprite, and tests rely on both gaps: the text falls back to
    // English, while the sprite becomes null.
    WriteTable("Arabic", "<string key=\"BtnPlay\">العب</string>");
    // A table stores just a sprite's name, so sprites with exactly these names must be registered
    // for the lookup to find them.
    for (const char* name : {"Test/Banner-en", "Test/Banner-ko"}) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = name;
      engine::SpriteLibrary::Register(sprite);
    }
  }
  void TearDown() override {
    // The library is static state shared by the tests in this process, so the sprites are taken
    // out before the base class tears down.
    engine::SpriteLibrary::Clear();
    LocalizationFixture::TearDown();
  }

  // Builds an object whose Text exists before its LocalizedString, because the latter fails to
  // start without a label. Key and weight are set before the caller steps the engine, which is
  // when the component reads them. The scene object owns the returned label, so the pointer dies
  // with the object.
  engine::Text* Label(const std::string& key, bool bold = false) {
    engine::GameObject* object = Engine().scene().CreateRoot("Label-" + key, true);
    auto* text = object->AddComponent<engine::Text>();
    text->font.bold = bold;
    object->AddComponent<LocalizedString>()->key = key;
    return text;
  }

  // A list that was never created counts as not registered. The const_cast is there just to build
  // a Ref for the comparison; the component is not changed.
  static bool Registered(const LocalizedString* component) {
    if (!LocalizedString::LocalizedStrings) return false;
    const auto& list = *LocalizedString::LocalizedStrings;
    return std::find(list.begin(), list.end(), engine::Ref<LocalizedString>(const_cast<LocalizedString*>(component))) !=
           list.end();
  }
};

TEST_F(LocalizedComponentsTest, LabelsShowTheirTextAtStartAndAllFollowAChangeAtOnce) {
  engine::Text* play = Label("BtnPlay");
  engine::Text* home = Label("BtnHome", true);
  Engine().Step();
  EXPECT_EQ(play->text, "Play");
  EXPECT_EQ(home->text, "Home");
  EXPECT_EQ(play->font, LanguageFonts::For(Language::English));

  // No frame passes: the change itself rewrites every registered label.
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
  EXPECT_EQ(play->text, "플레이");
  EXPECT_EQ(home->text, "홈");
  EXPECT_EQ(play->font.family, "Noto Sans CJK KR");
  EXPECT_EQ(play->font.faceIndex, 1);
  EXPECT_TRUE(home->font.bold) << "a bold label keeps its weight in the new face";

  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Arabic));
  EXPECT_EQ(play->text, "العب");
  EXPECT_EQ(play->font.script, "Arab");
  EXPECT_EQ(play->font.direction, engine::TextDirection::RightToLeft);
  // Arabic lacks BtnHome; the loader lets the English text stand in.
  EXPECT_EQ(home->text, "Home");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(LocalizedComponentsTest, AnArabicTableTextInLatinLettersOnlyKeepsTheLatinFace) {
  // This replaces the Arabic table from SetUp, and must happen before the first step loads the
  // tables.
  WriteTable("Arabic", "<string key=\"AppName\">Tessaro</string><string key=\"BtnPlay\">العب Tessaro</string>");
  engine::Text* brand = Label("AppName");
  engine::Text* mixed = Label("BtnPlay");
  Engine().Step();
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Arabic));
  // The face depends on the text as well as the language. The first text has no Arabic letter and
  // keeps the Latin face and direction, while a single Arabic word in the second is enough to
  // switch it.
  EXPECT_EQ(brand->font.family, "Noto Sans");
  EXPECT_EQ(brand->font.direction, engine::TextDirection::LeftToRight);
  EXPECT_EQ(mixed->font.family, "Noto Sans Arabic");
}

TEST_F(LocalizedComponentsTest, AKeyNoTableHoldsLeavesTheLabelEmptyAfterEveryChange) {
  engine::Text* label = Label("NoSuchKey");
  // The placeholder proves that the start clears the label; without it an untouched label would
  // pass as well.
  label->text = "placeholder";
  Engine().Step();
  EXPECT_EQ(label->text, "");
  for (const Language language : {Language::Korean, Language::English}) {
    // The placeholder is put back in each round, so the empty text must come from this change and
    // not from the one before.
    label->text = "placeholder";
    ASSERT_TRUE(OmuLocalization::ChangeLanguage(language));
    EXPECT_EQ(label->text, "");
  }
}

TEST_F(LocalizedComponentsTest, AComponentWithoutItsLabelIsLoggedAndNeverRegistered) {
  // Two ways to lack a label: this object has no Text at all, and the next one has a Text but asks
  // for the TextMesh kind, which a Text does not satisfy.
  auto* bare = Engine().scene().CreateRoot("NoLabel", true)->AddComponent<LocalizedString>();
  bare->key = "BtnPlay";
  engine::GameObject* meshObject = Engine().scene().CreateRoot("TextMesh", true);
  meshObject->AddComponent<engine::Text>();
  auto* mesh = meshObject->AddComponent<LocalizedString>();
  mesh->type = TextComponentType::TextMesh;
  mesh->key = "BtnPlay";
  Engine().Step();
  // One error for each of the two components.
  EXPECT_EQ(Errors(), 2);
  EXPECT_FALSE(Registered(bare));
  EXPECT_FALSE(Registered(mesh));
  // The Text beside the failed component stays as it was, although its key has a text in the
  // table.
  EXPECT_EQ(meshObject->GetComponent<engine::Text>()->text, "");
}

TEST_F(LocalizedComponentsTest, ALabelWhoseObjectIsGoneIsSkippedByTheRefresh) {
  engine::Text* kept = Label("BtnPlay");
  engine::Text* gone = Label("BtnHome");
  Engine().Step();
  // The object is gone at once, without waiting for a frame, so the pointer to its label must not
  // be read after this line.
  Engine().scene().DestroyImmediate(gone->gameObject());
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
  EXPECT_EQ(kept->text, "플레이");
  // Two labels were registered and one is left, so the dead entry has been removed from the list
  // and not merely passed over.
  EXPECT_EQ(LocalizedString::LocalizedStrings->size(), 1u);
}

TEST_F(LocalizedComponentsTest, AComponentStartedLaterShowsTheCurrentLanguage) {
  Label("BtnPlay");
  Engine().Step();
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
  // This label did not exist when the language changed, so no refresh has reached it; its own
  // start has to read the current language.
  engine::Text* late = Label("BtnHome");
  Engine().Step();
  EXPECT_EQ(late->text, "홈");
  EXPECT_EQ(late->font.family, "Noto Sans CJK KR");
}

TEST_F(LocalizedComponentsTest, SpritesFollowTheLanguageBeforeTheChangeIsAnnounced) {
  engine::GameObject* object = Engine().scene().CreateRoot("Banner", true);
  auto* image = object->AddComponent<engine::Image>();
  object->AddComponent<LocalizedSprite>()->key = "LocalizedSprite";
  engine::GameObject* renderer = Engine().scene().CreateRoot("SceneSprite", true);
  renderer->AddComponent<engine::Image>();
  // The object does have an Image, but the SpriteRenderer kind does not use it, which gives the
  // single error expected below.
  renderer->AddComponent<LocalizedSprite>()->type = SpriteComponentType::SpriteRenderer;
  Engine().Step();
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "Test/Banner-en");
  EXPECT_EQ(Errors(), 1) << "the scene sprite kind has nothing to fill in this engine";

  engine::Text* label = Label("BtnPlay");
  Engine().Step();
  std::string seenBySprites;
  zarnith::Event& changed = OmuLocalization::onLanguageChanged;
  // The handler notes which sprite is shown at the moment the event is raised. It captures a local
  // by reference, so it is removed by its key, this, before the test ends.
  changed.Add(this, [&] { seenBySprites = image->sprite ? image->sprite->name : ""; });
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
  changed.Remove(this);
  EXPECT_EQ(label->text, "플레이");
  EXPECT_EQ(image->sprite->name, "Test/Banner-ko");
  EXPECT_EQ(seenBySprites, "Test/Banner-ko") << "both are done before the change is announced";

  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Arabic));
  // Sprites have no English fallback as texts do: the image is emptied and does not keep the
  // Korean banner.
  EXPECT_EQ(image->sprite, nullptr) << "Arabic has no such sprite";
}

TEST_F(LocalizedComponentsTest, AFontFollowerKeepsItsTextAndTakesEachLanguagesFace) {
  engine::GameObject* object = Engine().scene().CreateRoot("Best", true);
  auto* label = object->AddComponent<engine::Text>();
  label->text = "1234";
  label->font.bold = true;
  object->AddComponent<LocalizedFont>();
  Engine().Step();
  EXPECT_EQ(label->font.family, "Noto Sans");
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(Language::Arabic));
  EXPECT_EQ(label->text, "1234");
  // Unlike a LocalizedString label, a follower takes the face of the language whatever its text
  // holds: the digits 1234 contain no Arabic letter and still get the Arabic face.
  EXPECT_EQ(label->font.family, "Noto Sans Arabic");
  EXPECT_TRUE(label->font.bold);

  // Once its object is gone, a change no longer reaches it.
  const int subscribers = OmuLocalization::onLanguageChanged.subscriberCount();
  Engine().scene().DestroyImmediate(object);
  // The count is compared with the one taken just before, so other subscribers do not matter:
  // exactly one has left.
  EXPECT_EQ(OmuLocalization::onLanguageChanged.subscriberCount(), subscribers - 1);
  EXPECT_TRUE(OmuLocalization::ChangeLanguage(Language::Korean));
}

TEST_F(LocalizedComponentsTest, AudioPlaysTheLanguagesClipOrLogsWhatIsMissing) {
  // The English table is replaced by one with an audio entry before the first Play loads it.
  WriteTable("English", "<string key=\"BtnPlay\">Play</string><audio key=\"Hello\" name=\"Test/Hello-en\"/>");
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "Test/Hello-en";
  engine::AudioClipLibrary::Register(clip);
  auto* audio = Engine().scene().CreateRoot("Voice")->AddComponent<LocalizedAudio>();

  audio->Play();
  EXPECT_EQ(Errors(), 1) << "no key";
  audio->key = "Nope";
  audio->Play();
  EXPECT_EQ(Errors(), 2) << "no clip for the key";
  // A key without a clip leaves the component's clip null.
  EXPECT_EQ(audio->clip, nullptr);

  audio->key = "Hello";
  audio->Play();
  // The count stays at 2 from the failures above, so a successful Play logs nothing.
  EXPECT_EQ(Errors(), 2);
  EXPECT_EQ(audio->clip, clip);
  // Playing creates a separate scene object by this name, and its source tells which clip was
  // really started.
  engine::GameObject* oneShot = Engine().scene().Find("One shot audio");
  ASSERT_NE(oneShot, nullptr);
  EXPECT_EQ(oneShot->GetComponent<engine::AudioSource>()->lastClipName(), "Test/Hello-en");
  engine::AudioClipLibrary::Clear();
}

}  // namespace
}  // namespace omu
