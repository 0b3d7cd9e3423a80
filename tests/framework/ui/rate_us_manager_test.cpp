/*
 * Creates the rate-us prompt again and again, as repeated scene loads would, and follows the
 * stored count that decides whether it shows. The popup and its buttons belong to the fixture and
 * are handed to each new manager, while the count lives in the player preferences and so carries
 * over from one creation to the next. Answering later sets the count back to 0, and yes or never
 * stores -1, which ends the asking. Frames are stepped between actions because the popup fades in
 * and out.
 */
#include "framework/ui/rate_us_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"

namespace zarnith {
namespace {

using engine::PlayerPrefs;
using testing::FrameworkTest;

// The tests read the stored value directly, so this must equal the key the manager writes.
constexpr const char* kCount = "___NUM_OF_LEVEL_PLAYED___";

class RateUsManagerTest : public FrameworkTest {
 protected:
  RateUsManagerTest() {
    engine::GameObject* popup = engine.scene().CreateRoot("Popup", true);
    group = popup->AddComponent<engine::CanvasGroup>();
    yes = popup->CreateChild("Yes")->AddComponent<engine::Button>();
    later = popup->CreateChild("Later")->AddComponent<engine::Button>();
    never = popup->CreateChild("Never")->AddComponent<engine::Button>();
    popup->SetActive(false);
    // The flag is static, so the destructor has to reset it for the tests that follow.
    engine::Application::dryRunOpenURL = true;
  }
  ~RateUsManagerTest() override { engine::Application::dryRunOpenURL = false; }

  /// A new prompt component, as a scene load creates it; the previous one goes.
  RateUsManager* Create(int threshold = 2) {
    if (current) engine.scene().Destroy(current->gameObject());
    Frames(1);
    // The object is built outside the scene so that its fields are filled before the manager
    // wakes. AddRoot wakes it at once: the count has already changed when Create returns.
    auto object = std::make_unique<engine::GameObject>("RateUs");
    auto* manager = object->AddComponent<RateUsManager>();
    manager->NumberOfLevelPlayedToShowRateUs = threshold;
    manager->btnYes = yes;
    manager->btnLater = later;
    manager->btnNever = never;
    manager->popupCanvasGroup = group;
    manager->ANDROIDURL = "https://example.org/store/tessaro";
    current = manager;
    engine.scene().AddRoot(std::move(object));
    return manager;
  }

  /// Whether the prompt shows after its fade had time to finish.
  bool PromptShown() {
    // A default frame is 0.1 s, so twelve give 1.2 s, enough for the one second fade.
    Frames(12);
    return group->gameObject()->activeSelf() && group->alpha == 1.f;
  }

  void Answer(engine::Button* button) {
    button->Press();
    Frames(12);
    EXPECT_FALSE(group->gameObject()->activeSelf());
  }

  engine::CanvasGroup* group = nullptr;
  engine::Button* yes = nullptr;
  engine::Button* later = nullptr;
  engine::Button* never = nullptr;
  RateUsManager* current = nullptr;
};

TEST_F(RateUsManagerTest, WithTheDefaultOfTwoEverySecondCreationAsksUntilAnswered) {
  // Stored count and whether the prompt shows, creation by creation, answering later.
  Create();
  EXPECT_EQ(PlayerPrefs::GetInt(kCount), 1);
  EXPECT_FALSE(current->gameObject()->activeSelf());
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(group->alpha, 0.f);

  Create();
  EXPECT_TRUE(current->gameObject()->activeSelf());
  EXPECT_TRUE(PromptShown());
  // The creation that asks leaves the count at 1, and the answer below brings it to 0. The next
  // creation therefore counts to 1 and stays hidden, and the one after it asks.
  EXPECT_EQ(PlayerPrefs::GetInt(kCount), 1);
  Answer(later);
  EXPECT_EQ(PlayerPrefs::GetInt(kCount), 0);

  Create();
  EXPECT_EQ(PlayerPrefs::GetInt(kCount), 1);
  EXPECT_FALSE(PromptShown());
  Create();
  EXPECT_TRUE(PromptShown());
}

TEST_F(RateUsManagerTest, YesOrNeverEndsTheAskingForGood) {
  for (const bool answerYes : {true, false}) {
    SCOPED_TRACE(answerYes ? "yes" : "never");
    // Removes the -1 left by the previous round, which would keep the prompt from showing in this
    // one.
    PlayerPrefs::DeleteAll();
    Create(1);
    ASSERT_TRUE(PromptShown());
    Answer(answerYes ? yes : never);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), -1);
    // A threshold of one would otherwise ask at each creation, so staying hidden here is due to
    // the stored -1 alone.
    for (int i = 0; i < 3; ++i) {
      Create(1);
      EXPECT_FALSE(current->gameObject()->activeSelf());
      EXPECT_FALSE(PromptShown());
      EXPECT_EQ(PlayerPrefs::GetInt(kCount), -1);
    }
  }
}

TEST_F(RateUsManagerTest, AThresholdOfOneAsksAtEveryCreationUntilYesOrNever) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Create(1);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 0);
    Answer(later);
  }
  Create(1);
  ASSERT_TRUE(PromptShown());
  Answer(never);
  Create(1);
  EXPECT_FALSE(PromptShown());
}

TEST_F(RateUsManagerTest, YesOpensTheStorePageWhenOneIsSet) {
  Create(1);
  ASSERT_TRUE(PromptShown());
  yes->Press();
  // No frame is stepped after the press, so the page must be opened by the press itself and not at
  // the end of the fade.
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.org/store/tessaro");
}

TEST_F(RateUsManagerTest, ThePromptFadesInAndOutOverASecond) {
  Create(1);
  Frames(5);  // half a second
  EXPECT_TRUE(group->gameObject()->activeSelf());
  // The bounds lie loosely around one half, so the exact fade curve is left open.
  EXPECT_GT(group->alpha, 0.3f);
  EXPECT_LT(group->alpha, 0.7f);
  Frames(6);
  EXPECT_EQ(group->alpha, 1.f);
  later->Press();
  Frames(5);
  // The popup has to stay active while it fades out and is switched off only when the fade is
  // done.
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_LT(group->alpha, 0.7f);
  Frames(7);
  EXPECT_FALSE(group->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zarnith
