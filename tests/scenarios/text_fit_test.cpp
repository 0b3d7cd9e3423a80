// Every visible label of every screen, in all 34 languages, measured against its box and
// its neighbours (see TextFitProbe). A screen joins by adding a row to `Screens()`
// (screen_cases.h).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localization/language.h"
#include "localization/trans_manager.h"
#include "screen_cases.h"
#include "text_fit_probe.h"

namespace app::testing {
namespace {

using omu::Language;

class TextFitTest : public ::testing::TestWithParam<ScreenCase> {};

// Besides fitting, the sizes a player compares: a text that may wrap wraps before it shrinks
// (English, the first language, is the reference for the texts it writes on two lines), and
// the rows of one list share one size.
TEST_P(TextFitTest, EveryLabelShowsItsWholeTextInsideItsBoxClearOfItsNeighbours) {
  ScreenHarness h;
  GetParam().open(h);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::map<std::string, TextFitProbe::Shape> reference;
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::TransManager::instance->Changelanguage(omu::LanguageName(language));
    if (GetParam().rewrite) GetParam().rewrite();
    h.engine.Step();
    const engine::GameObject& canvas = *h.engine.scene().Find("Canvas");
    if (language == Language::English) reference = TextFitProbe::Shapes(canvas);
    for (const std::string& fault : TextFitProbe::Faults(canvas)) ADD_FAILURE() << fault;
    for (const std::string& fault : TextFitProbe::SizeFaults(canvas, reference)) ADD_FAILURE() << fault;
  }
}

// The banner saying progress cannot be saved lies above every screen, on a canvas of its own.
TEST(SaveNoticeFitTest, TheBannerShowsItsWholeTextInEveryLanguage) {
  ScreenHarness h;
  engine::GameObject* notice = h.engine.scene().Find("NoticeCanvas");
  ASSERT_NE(notice, nullptr);
  notice->Find("SaveNotice")->SetActive(true);
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::TransManager::instance->Changelanguage(omu::LanguageName(language));
    h.engine.Step();
    EXPECT_NE(notice->Find("SaveNotice/Text")->GetComponent<engine::Text>()->text, "TxtSaveFailed");
    for (const std::string& fault : TextFitProbe::Faults(*notice)) ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(AllScreens, TextFitTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app::testing
