// One localized label per script family, drawn by the software renderer and compared with a
// picture checked in under golden/. TESSARO_UPDATE_GOLDENS=1 draws the pictures anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/render_module.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "localization/language_fonts.h"
#include "localization/localized_font.h"
#include "localization/localized_string.h"
#include "localization/omu_localization.h"
#include "localization_fixture.h"

namespace omu {
namespace {

// The backend's frame, the camera's half height and the canvas's size are all taken from this.
// Changing it makes each checked-in picture fail the width or height check until it is drawn
// again.
constexpr engine::ScreenSize kPicture{360, 72};
// Channels may differ this much from the golden picture (different builds of the
// rasteriser round a little differently).
constexpr int kTolerance = 12;

// The name serves twice, as the golden file's name and as the test's suffix, so it must be unique
// and hold only letters, digits and underscores. A negative number means a plain text shown
// through LocalizedString; zero or more takes the formatted path, with LocalizedFont on the label.
struct ScriptCase {
  const char* name;
  Language language;
  const char* text;
  // A number goes into the text's {0}, written by the game as it writes the best score.
  int number = -1;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

// From the source folder the build names, not __FILE__, which a compiler cache may make relative.
std::string GoldenPath(const std::string& name) {
  return (std::filesystem::path(TESSARO_TESTS_DIR) / "localization" / "golden" / (name + ".png")).string();
}

class ScriptGoldenTest : public testing::LocalizationFixture, public ::testing::WithParamInterface<ScriptCase> {};

// The order matters: tables are written, the scene is built, the language is changed, and one step
// is run before the frame is read back.
TEST_P(ScriptGoldenTest, TheLabelIsDrawnAsTheGoldenPicture) {
  const ScriptCase& c = GetParam();
  const engine::Font font = LanguageFonts::For(c.language);
  // Another face could not match the golden picture, so a machine without the family skips the
  // case instead of failing it.
  if (!engine::FontLibrary::Has(font.family)) GTEST_SKIP() << font.family << " is not installed on this machine";

  const std::string language = LanguageName(c.language);
  WriteTable("English", "<string key=\"TxtGameOver\">Game Over</string>");
  // The same text goes under both keys, as a case reads just one of them. It is pasted into the
  // XML unescaped, so a case's text must not contain "<" or "&".
  WriteTable(language, std::string("<string key=\"TxtGameOver\">") + c.text + "</string><string key=\"TxtBestNum\">" +
                           c.text + "</string>");

  engine::Engine engine(std::make_unique<engine::HeadlessBackend>(kPicture));
  engine.AddModule(std::make_unique<engine::RenderModule>());
  auto* camera = engine.scene().CreateRoot("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = kPicture.height / 2.f;
  // The ink count below needs a dark background: a black pixel has 0 in its first channel and is
  // not counted.
  camera->backgroundColor = engine::Color::black();
  engine::GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->AddComponent<engine::Canvas>();
  canvas->transform().sizeDelta = {static_cast<float>(kPicture.width), static_cast<float>(kPicture.height)};
  engine::GameObject* object = canvas->CreateChild("Label");
  object->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {340.f, 64.f});
  auto* label = object->AddComponent<engine::Text>();
  label->fontSize = 40;
  // The text stays on one line in its 340 by 64 box, whatever its length.
  label->wrap = false;
  if (c.number >= 0) {
    object->AddComponent<LocalizedFont>();
  } else {
    object->AddComponent<LocalizedString>()->key = "TxtGameOver";
  }
  ASSERT_TRUE(OmuLocalization::ChangeLanguage(c.language));
  // This must follow ChangeLanguage, as the format is looked up in the current language. For
  // Arabic, {0} becomes 2048; a failed lookup gives an empty text, which the check after the step
  // reports.
  if (c.number >= 0) label->text = OmuLocalization::GetFormatedValueOf("TxtBestNum", c.number).value_or("");
  engine.Step();
  EXPECT_EQ(label->font, font);
  ASSERT_FALSE(label->text.empty());

  std::vector<std::uint8_t> frame;
  engine::ScreenSize size;
  ASSERT_TRUE(static_cast<engine::HeadlessBackend&>(engine.backend()).ReadFrame(frame, size));
  int ink = 0;
  // Four bytes make a pixel, and one whose first channel is above 128 counts as ink. This catches
  // a blank frame, which would otherwise match a blank golden picture or be saved as one.
  for (std::size_t i = 0; i < frame.size(); i += 4) ink += frame[i] > 128;
  EXPECT_GT(ink, 100) << "the label drew nothing";

  const std::string path = GoldenPath(c.name);
  // Being set is enough, whatever the value: even 0 draws the pictures anew. The case then ends as
  // skipped, since nothing was compared.
  if (std::getenv("TESSARO_UPDATE_GOLDENS")) {
    ASSERT_TRUE(engine::SavePng(path, size.width, size.height, frame));
    GTEST_SKIP() << "wrote " << path;
  }
  const engine::SpritePtr golden = engine::LoadSpriteFile(path, c.name);
  ASSERT_NE(golden, nullptr) << "no golden picture " << path << " (TESSARO_UPDATE_GOLDENS=1 draws it)";
  // Both size checks are fatal because the loop below walks the golden pixels and uses the same
  // index into the frame.
  ASSERT_EQ(golden->width, size.width);
  ASSERT_EQ(golden->height, size.height);
  int worst = 0, off = 0;
  for (std::size_t p = 0; p < golden->pixels().size(); ++p) {
    for (int channel = 0; channel < 3; ++channel) {
      // A golden pixel packs its channels from the low byte up, in the order of the frame's bytes.
      // The fourth channel is not compared.
      const int want = static_cast<int>((golden->pixels()[p] >> (8 * channel)) & 0xFF);
      const int got = frame[p * 4 + static_cast<std::size_t>(channel)];
      const int difference = std::abs(want - got);
      worst = std::max(worst, difference);
      // This counts channels, not pixels, so one pixel can add up to three. With want 200, a got
      // of 212 passes and 213 counts.
      off += difference > kTolerance;
    }
  }
  EXPECT_EQ(off, 0) << off << " channels differ by more than " << kTolerance << " (worst " << worst << ")";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptGoldenTest,
                         ::testing::Values(ScriptCase{"arabic_best_score", Language::Arabic, "الرقم القياسي: {0}",
                                                      2048},
                                           ScriptCase{"hindi", Language::Hindi, "गेम ओवर"},
                                           ScriptCase{"bengali", Language::Bengali, "খেলা শেষ"},
                                           ScriptCase{"tamil", Language::Tamil, "ஆட்டம் முடிந்தது"},
                                           ScriptCase{"thai", Language::Thai, "จบเกม"},
                                           ScriptCase{"japanese", Language::Japanese, "ゲームオーバー"},
                                           ScriptCase{"korean", Language::Korean, "게임 오버"},
                                           ScriptCase{"chinese_simplified", Language::Chinese, "游戏结束"},
                                           ScriptCase{"chinese_traditional", Language::ChineseTW, "遊戲結束"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace omu
