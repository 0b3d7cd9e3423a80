// The rating prompt across launches of one installation, on the real scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/graphic.h"
#include "game_harness.h"
#include "text_fit_probe.h"
#include "ui/rate_us_manger.h"

namespace app::testing {
namespace {

// Root of the dialog. The tests append "/WindowUI/..." to reach its buttons, and use the bare path
// to ask whether the dialog is open.
constexpr const char* kRateUI = "Canvas/RateUs/MainUI";

class RatingPromptTest : public GameHarness {
 protected:
  RatingPromptTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  /// Closes the app and starts it again on the same store; the launch check runs 0.2 s in.
  void Relaunch() {
    // Keeping the store is what makes this a later launch of the same installation: the launch
    // counter and the rating flags carry over. The half second that follows leaves room for the
    // 0.2 s check.
    Launch({.openGame = false, .freshStore = false});
    engine.Advance(0.5);
  }
  // A path that leads to no object records a failure as well as returning false, so
  // EXPECT_FALSE(Shown(...)) cannot pass on a misspelt path.
  [[nodiscard]] bool Shown(const std::string& path) const {
    engine::GameObject* object = engine.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeInHierarchy();
  }
};

TEST_F(RatingPromptTest, SixthLaunchOfAFreshInstallAsksForTheStoreReviewAndShowsOurDialogWithNeverAsk) {
  engine.Advance(0.5);
  // Launch 1 is the one the fixture has already made, so the loop relaunches from 2 on. The stored
  // counter then equals the launch number: 3 after the third.
  for (int launch = 1; launch <= 5; ++launch) {
    SCOPED_TRACE(launch);
    if (launch > 1) Relaunch();
    EXPECT_FALSE(Shown(kRateUI));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowRate", 0), launch);
  }
  // Taken as a baseline, so that warnings logged by the first five launches do not count against
  // the one expected from the sixth.
  const int warnings = engine::Log::Count(engine::LogLevel::Warning);
  Relaunch();
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 1) << "the refused review request is logged";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoShowRate", 0), 1) << "the store review was started";
  // The default of -1 tells a stored 0 from a value that was not written at all.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("InAppRate", -1), 0) << "and it failed";
  ASSERT_TRUE(Shown(kRateUI));
  EXPECT_TRUE(Shown(std::string(kRateUI) + "/WindowUI/NeverBtn"));
  // Later siblings are drawn over earlier ones, so the higher index puts the dialog above the main
  // screen.
  EXPECT_GT(engine.scene().Find("Canvas/RateUs")->GetSiblingIndex(),
            engine.scene().Find("Canvas/MainScreen")->GetSiblingIndex());

  Tap(std::string(kRateUI) + "/WindowUI/NeverBtn");
  engine.Advance(0.5);
  EXPECT_FALSE(Shown(kRateUI));
  for (int launch = 7; launch <= 13; ++launch) {
    SCOPED_TRACE(launch);
    Relaunch();
    EXPECT_FALSE(Shown(kRateUI)) << "no automatic prompt after the store review was asked for";
  }
}

TEST_F(RatingPromptTest, StoreButtonOpensOurStorePageAndTheDialogStays) {
  game::RateUsManger::instance->RateUIShow();
  engine.Advance(0.5);
  Tap(std::string(kRateUI) + "/WindowUI/RateBtn");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://play.google.com/store/apps/details?id=org.tessaro.game");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoShowRate", 0), 1);
  engine.Advance(1.0);
  EXPECT_TRUE(Shown(kRateUI));
}

// The order of the cases matters. The first sets the margin that the other two are held to, and
// the third reopens the first layout to show that never-ask leaves no trace in it.
TEST_F(RatingPromptTest, ThePanelFitsWhatItShowsWithCloseOrWithNeverAsk) {
  const struct {
    const char* name;
    std::function<void()> show;
    const char* bottomControl;
  } cases[] = {
      {"opened with its close button", [] { game::RateUsManger::instance->RateUIShow(); }, "RateBtn"},
      {"the automatic prompt with never-ask",
       [] {
         // Five is the count the store holds after five launches, so this direct call stands for
         // the check of the sixth.
         engine::PlayerPrefs::SetInt("ShowRate", 5);
         engine::PlayerPrefs::SetInt("InAppRate", 1);
         game::RateUsManger::instance->RateUIAutoShow();
       },
       "NeverBtn"},
      {"opened with its close button again", [] { game::RateUsManger::instance->RateUIShow(); }, "RateBtn"},
  };
  // Negative means not measured yet; the first case replaces it.
  float margin = -1.f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    engine.Advance(0.6);
    engine::GameObject* panel = engine.scene().Find("Canvas/RateUs/MainUI/WindowUI");
    ASSERT_NE(panel, nullptr);
    const engine::Rect plate = TextFitProbe::WorldBox(panel->transform(), panel->transform().rect());
    // The lowest thing drawn on the panel.
    float lowest = plate.y + plate.height;
    std::string lowestName;
    std::vector<engine::Graphic*> graphics;
    panel->GetComponentsInChildren(graphics);
    for (const engine::Graphic* graphic : graphics) {
      // The panel's own background would give a margin of zero, and an invisible graphic is no
      // visible lower edge, so both are left out.
      if (graphic->gameObject() == panel || graphic->color.a <= 0.f) continue;
      const engine::Rect box = TextFitProbe::WorldBox(graphic->transform(), graphic->transform().rect());
      EXPECT_GE(box.y, plate.y) << graphic->gameObject()->name << " hangs below the panel";
      if (box.y < lowest) lowest = box.y, lowestName = graphic->gameObject()->name;
    }
    EXPECT_EQ(lowestName, c.bottomControl);
    // The same margin under the last control either way: no empty band.
    if (margin < 0.f) margin = lowest - plate.y;
    // With a first margin of 40, for example, the later cases pass from 39 to 41.
    EXPECT_NEAR(lowest - plate.y, margin, 1.f);
    EXPECT_LT(lowest - plate.y, 90.f);
    game::RateUsManger::instance->RateUIHide();
    engine.Advance(0.6);
  }
}

}  // namespace
}  // namespace app::testing
