// The rating prompt over several launches of one installation.
#include "ui/rate_us_manger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system_module.h"
#include "services/desktop_review_service.h"
#include "ui/window_anime_manager.h"

namespace game {
namespace {

/// A store review that answers after a few frames, granting or refusing each step.
class FakeReviewService : public ReviewService {
 public:
  // launches points at a counter in the test, which must outlive the service because the service
  // itself is moved into the component.
  FakeReviewService(ReviewErrorCode requestAnswer, ReviewErrorCode launchAnswer, int* launches)
      : requestAnswer_(requestAnswer), launchAnswer_(launchAnswer), launches_(launches) {}

  std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return Later(requestAnswer_, true); }
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
    ++*launches_;
    return Later(launchAnswer_, false);
  }
  /// Completes the pending operation (a frame of the store's own work).
  void Answer() {
    if (pending_) pending_->isDone = true;
  }

 private:
  std::shared_ptr<ReviewOperation> Later(ReviewErrorCode answer, bool granting) {
    // The answer is filled in at once, but isDone is left for Answer to set, so the caller has to
    // wait for it. Each call replaces pending_, so Answer completes only the latest operation.
    pending_ = std::make_shared<ReviewOperation>();
    pending_->error = answer;
    if (granting && answer == ReviewErrorCode::NoError) pending_->result = ReviewInfo{7};
    return pending_;
  }

  ReviewErrorCode requestAnswer_;
  ReviewErrorCode launchAnswer_;
  int* launches_;
  std::shared_ptr<ReviewOperation> pending_;
};

/// One launch: a canvas holding another screen and the rating dialog; the automatic check
/// runs once, as the resume check does after start-up. The settings store outlives it.
class Launch {
 public:
  explicit Launch(std::unique_ptr<ReviewService> service = nullptr) {
    engine.AddModule(std::make_unique<engine::TweenModule>());
    engine.AddModule(std::make_unique<engine::EventSystemModule>());
    auto canvasObject = std::make_unique<engine::GameObject>("Canvas", true);
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->CreateChild("GameOver");
    engine::GameObject* root = canvasObject->CreateChild("RateUs");
    rating = root->AddComponent<RateUsManger>();
    if (service) rating->reviewService = std::move(service);
    rating->RateUI = root->CreateChild("RateUI");
    rating->NeverBtn = rating->RateUI->CreateChild("NeverBtn");
    rating->CloseBtn = rating->RateUI->CreateChild("CloseBtn");
    rating->Link = "https://store.example/details?id=tessaro";
    rating->RateUI->SetActive(false);
    auto* anime = root->AddComponent<WindowAnimeManager>();
    anime->MainUI = rating->RateUI;
    // The tree joins the scene only after its fields are filled in, so the components start with
    // their objects set. The step lets them start before the automatic check is called.
    canvas = engine.scene().AddRoot(std::move(canvasObject));
    engine.Step();
    rating->RateUIAutoShow();
    engine.Advance(0.5);
  }

  [[nodiscard]] bool Shown() const { return rating->RateUI->activeSelf(); }
  [[nodiscard]] bool NeverShown() const { return rating->NeverBtn->activeSelf(); }
  [[nodiscard]] bool CloseShown() const { return rating->CloseBtn->activeSelf(); }
  // A missing key and a stored 0 both read as 0 here; tests that must tell them apart use HasKey.
  [[nodiscard]] static int Key(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  engine::GameObject* canvas = nullptr;
  RateUsManger* rating = nullptr;
};

class RateUsMangerTest : public ::testing::Test {
 protected:
  RateUsMangerTest() {
    // The settings stay in memory and carry over from one Launch to the next within a test, which
    // is what makes them launches of one installation.
    engine::PlayerPrefs::UseMemory();
    engine::Application::dryRunOpenURL = true;
  }
};

TEST_F(RateUsMangerTest, FirstFiveLaunchesCountTheSixthAsksTheStoreAndFallsBackToOurDialogWithNeverAsk) {
  for (int launch = 1; launch <= 5; ++launch) {
    SCOPED_TRACE(launch);
    // Each pass builds and destroys a whole engine; the stored settings remain, and the automatic
    // check raises ShowRate by one.
    Launch run;
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(Launch::Key("ShowRate"), launch);
  }
  const int warnings = engine::Log::Count(engine::LogLevel::Warning);
  {
    Launch sixth;  // the desktop has no in-app review: the request fails
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 1) << "requestFlowOperation is logged";
    EXPECT_TRUE(sixth.Shown());
    EXPECT_TRUE(sixth.NeverShown());
    // AutoShowRate at 1 switches the automatic prompt off; the sixth launch also takes the counter
    // from 5 back to 0.
    EXPECT_EQ(Launch::Key("AutoShowRate"), 1);
    EXPECT_EQ(Launch::Key("InAppRate"), 0);
    EXPECT_EQ(Launch::Key("ShowRate"), 0);
    sixth.rating->NeverShow();
    sixth.engine.Advance(0.5);
    EXPECT_FALSE(sixth.Shown());
  }
  // Eight launches are more than the six that first brought the dialog up, so a counter still
  // running would show it again.
  for (int launch = 7; launch <= 14; ++launch) {
    SCOPED_TRACE(launch);
    Launch run;
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(Launch::Key("ShowRate"), 0) << "counting has ended";
  }
}

TEST_F(RateUsMangerTest, GrantedStoreReviewIsRememberedAndEndsTheAutomaticPrompt) {
  engine::PlayerPrefs::SetInt("ShowRate", 5);
  int launches = 0;
  auto service = std::make_unique<FakeReviewService>(ReviewErrorCode::NoError, ReviewErrorCode::NoError, &launches);
  // Taken before the move, since the component owns the service afterwards; store is valid only
  // while sixth lives.
  FakeReviewService* store = service.get();
  {
    Launch sixth(std::move(service));
    EXPECT_EQ(launches, 0) << "the launch waits for the request's answer";
    // An answer is acted on when the engine steps, not in this call: the request's answer leads to
    // LaunchReviewFlow, and the launch's answer to the stored InAppRate.
    store->Answer();
    sixth.engine.Step();
    sixth.engine.Step();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Launch::Key("InAppRate"), 0) << "nothing is stored before the launch answers";
    store->Answer();
    sixth.engine.Step();
    sixth.engine.Step();
    EXPECT_EQ(Launch::Key("InAppRate"), 1);
    EXPECT_FALSE(sixth.Shown()) << "the store showed its own prompt";
  }
  // Seven launches pass a full count of six, so a prompt that was still on would have shown.
  for (int launch = 0; launch < 7; ++launch) {
    Launch run;
    EXPECT_FALSE(run.Shown());
  }
}

TEST_F(RateUsMangerTest, FailedLaunchOfAGrantedReviewChangesNothing) {
  engine::PlayerPrefs::SetInt("ShowRate", 5);
  int launches = 0;
  auto service =
      std::make_unique<FakeReviewService>(ReviewErrorCode::NoError, ReviewErrorCode::InternalError, &launches);
  FakeReviewService* store = service.get();
  Launch sixth(std::move(service));
  store->Answer();
  sixth.engine.Step();
  sixth.engine.Step();
  store->Answer();
  sixth.engine.Advance(0.2);
  EXPECT_EQ(launches, 1);
  // HasKey shows that nothing was written, not even a 0. Our dialog does not step in either: it is
  // the fallback for a failed request, not for a failed launch.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("InAppRate"));
  EXPECT_FALSE(sixth.Shown());
  EXPECT_EQ(Launch::Key("AutoShowRate"), 1);
}

TEST_F(RateUsMangerTest, AfterAStoreReviewOurDialogReturnsEverySixthLaunchWithNeverAskInPlaceOfClose) {
  // Only InAppRate is set, without AutoShowRate, so the automatic check still counts launches and
  // brings up our dialog on the sixth.
  engine::PlayerPrefs::SetInt("InAppRate", 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The temporary lives until the end of the statement, so Shown reads a live scene and the next
    // pass starts another launch.
    for (int launch = 1; launch <= 5; ++launch) EXPECT_FALSE(Launch().Shown());
    Launch sixth;
    EXPECT_TRUE(sixth.Shown());
    EXPECT_TRUE(sixth.NeverShown());
    EXPECT_FALSE(sixth.CloseShown());
    EXPECT_EQ(Launch::Key("ShowRate"), 0);
    EXPECT_EQ(Launch::Key("AutoShowRate"), 0) << "this branch leaves the prompt on";
  }
}

TEST_F(RateUsMangerTest, StorePageEndsTheAutomaticPromptAndTheDialogStays) {
  Launch run;
  run.rating->RateUIShow();
  run.rating->OpenUrl();
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example/details?id=tessaro");
  EXPECT_EQ(Launch::Key("AutoShowRate"), 1);
  run.engine.Advance(1.0);
  EXPECT_TRUE(run.Shown());
  // The counter is set to make the next launch the sixth, so only AutoShowRate keeps the dialog
  // away.
  engine::PlayerPrefs::SetInt("ShowRate", 5);
  Launch later;
  EXPECT_FALSE(later.Shown());
}

TEST_F(RateUsMangerTest, DialogOnRequestComesToTheFrontWithCloseAndLeavesTheCountersAlone) {
  Launch run;
  const int counted = Launch::Key("ShowRate");
  // RateUs is created last and would be in front already; sending it to the back first makes the
  // sibling check prove the move.
  run.rating->gameObject()->SetAsFirstSibling();
  run.rating->RateUIShow();
  EXPECT_EQ(run.rating->gameObject()->GetSiblingIndex(), run.canvas->childCount() - 1);
  EXPECT_TRUE(run.Shown());
  EXPECT_TRUE(run.CloseShown());
  EXPECT_FALSE(run.NeverShown());
  EXPECT_EQ(Launch::Key("ShowRate"), counted);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AutoShowRate"));
  // The dialog is checked only after 0.5 s, which gives the closing time to finish.
  run.rating->RateUIHide();
  run.engine.Advance(0.5);
  EXPECT_FALSE(run.Shown());
}

}  // namespace
}  // namespace game
