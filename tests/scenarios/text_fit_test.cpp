// Every visible label of every screen, in all 34 languages, measured against its box and
// its neighbours (see TextFitProbe). A screen joins by adding a row to `Screens()`
// (screen_cases.h).
#include <gtest/gtest.h>

#include <string>

#include "localization/language.h"
#include "localization/trans_manager.h"
#include "screen_cases.h"
#include "text_fit_probe.h"

namespace app::testing {
namespace {

using omu::Language;

class TextFitTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TextFitTest, EveryLabelShowsItsWholeTextInsideItsBoxClearOfItsNeighbours) {
  ScreenHarness h;
  GetParam().open(h);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::TransManager::instance->Changelanguage(omu::LanguageName(language));
    if (GetParam().rewrite) GetParam().rewrite();
    h.engine.Step();
    for (const std::string& fault : TextFitProbe::Faults(*h.engine.scene().Find("Canvas"))) ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(AllScreens, TextFitTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app::testing
