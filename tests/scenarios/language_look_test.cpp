/*
 * Draws the main and game-over screens in five languages and checks that their labels carry the
 * translated text, use the language's font family where that is checked, and leave visible ink.
 * The fixture stores the language and relaunches before the test body runs, so the scene starts in
 * it. Capture comes before each group of ink checks, because InkOf counts pixels in frame_ and not
 * in the live scene. The rating prompt has to be closed before the last picture, as it covers the
 * game-over screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/text.h"
#include "localization/language.h"
#include "localization/language_fonts.h"
#include "localization/omu_localization.h"
#include "look_harness.h"

namespace app::testing {
namespace {

using omu::Language;

// The main screen and the game-over screen drawn in languages of different scripts, with
// the player's language restored at launch. Each picture is also written to
// $TMPDIR/tessaro-language-look/ so the screens can be looked at.
class LanguageLookTest : public LookHarness, public ::testing::WithParamInterface<Language> {
 protected:
  // The language is stored before Relaunch, so that the new launch reads it.
  LanguageLookTest() : LookHarness("tessaro-language-look", omu::LanguageName(GetParam())) {
    engine::PlayerPrefs::SetString("userlanguage", omu::LanguageName(GetParam()));
    Relaunch();
  }

  // Pixels inside a label's rectangle that differ clearly from the rectangle's corner: its ink.
  [[nodiscard]] int InkOf(const std::string& path) const {
    const engine::GameObject* object = engine.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    // EXPECT_NE doesn't stop the function, so a missing object returns here and also fails the
    // caller's minimum.
    if (!object) return 0;
    engine::Vector2 corners[4];
    object->transform().GetWorldCorners(corners);
    // The scan treats corner 1 as the top left and corner 3 as the bottom right, with y growing
    // downwards.
    const engine::Vector2 a = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(corners[1])).xy();
    const engine::Vector2 b = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(corners[3])).xy();
    // One pixel inside the corner stands for the background, so no glyph may reach that point.
    const std::size_t corner = ByteAt(static_cast<int>(a.x) + 1, static_cast<int>(a.y) + 1);
    int ink = 0;
    for (int y = static_cast<int>(a.y) + 1; y < static_cast<int>(b.y); ++y) {
      for (int x = static_cast<int>(a.x) + 1; x < static_cast<int>(b.x); ++x) {
        int difference = 0;
        // The three channel differences are summed, from 0 to 765. A pixel off by 40 in each gives
        // 120 and isn't counted; 41 in each gives 123 and is.
        for (int c = 0; c < 3; ++c) difference += std::abs(frame_[ByteAt(x, y) + c] - frame_[corner + c]);
        ink += difference > 120;
      }
    }
    return ink;
  }

  // Searches depth first and counts the root itself. A null root gives null, so the result of a
  // failed Find can be passed straight in.
  static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children()) {
      if (engine::GameObject* found = FindUnder(child.get(), name)) return found;
    }
    return nullptr;
  }

  // The path must lead to an object with a Text, as the result is dereferenced unchecked.
  [[nodiscard]] const engine::Text& Label(const std::string& path) const {
    return *engine.scene().Find(path)->GetComponent<engine::Text>();
  }
};

TEST_P(LanguageLookTest, TheMainAndGameOverScreensSpeakThePlayersLanguage) {
  const Language language = GetParam();
  // Stops early if the stored language was not restored, since the comparisons below would then
  // use another language's tables.
  ASSERT_EQ(omu::OmuLocalization::CurrentLanguage(), language);
  const std::string main = "Canvas/MainScreen/MainScreen-Content";
  Capture("main");
  EXPECT_EQ(Label(main + "/HexBtn/txtMode").text, omu::OmuLocalization::GetValueOf("Mode01"));
  EXPECT_EQ(Label(main + "/HexBtn/txtMode").font.family, omu::LanguageFonts::For(language).family);
  EXPECT_EQ(Label(main + "/HexBtn/txtBest").text, omu::OmuLocalization::GetFormatedValueOf("TxtBestNum", 0));
  for (const char* label : {"/txtWelcome", "/HexBtn/txtMode", "/BombBtn/txtBest", "/RateBtn/txtRate"}) {
    EXPECT_GT(InkOf(main + label), 40) << label << " drew nothing";
  }

  PlayToGameOver();
  // The rating prompt opens over the game-over screen; it is looked at, then closed.
  Capture("gameover_rating");
  engine::GameObject* rateClose = FindUnder(engine.scene().Find("Canvas/RateUs"), "CloseBtn");
  ASSERT_NE(rateClose, nullptr);
  // Taken once, so that press and release hit the same point.
  const engine::Vector2 at = runner->CanvasPointOf(*rateClose);
  runner->Press(at);
  runner->Release(at);
  engine.Advance(0.8);
  Capture("gameover");
  const std::string panel = "Canvas/GameOver/GameOverUI/Panel";
  EXPECT_EQ(Label(panel + "/txtTitle").text, omu::OmuLocalization::GetValueOf("TxtGameOver"));
  EXPECT_EQ(Label(panel + "/txtGameOverReason").text, omu::OmuLocalization::GetValueOf("TipsNoPlace"));
  EXPECT_EQ(Label(panel + "/txtGameOverReason").font.family, omu::LanguageFonts::For(language).family);
  for (const char* label : {"/txtTitle", "/txtGameOverReason", "/RetryBtnCaption"}) {
    EXPECT_GT(InkOf(panel + label), 40) << label << " drew nothing";
  }
}

// The language name becomes part of the test's name, so it has to consist of characters GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Scripts, LanguageLookTest,
                         ::testing::Values(Language::Arabic, Language::Hindi, Language::Thai, Language::Japanese,
                                           Language::German),
                         [](const ::testing::TestParamInfo<Language>& info) { return omu::LanguageName(info.param); });

}  // namespace
}  // namespace app::testing
