/*
 * Decides when to ask for a rating and by which route: the store's review flow or the game's own
 * dialog. RateUIAutoShow counts its calls in PlayerPrefs and, when due, picks the route by
 * "InAppRate". IE_Review runs the store flow as a coroutine and falls back to the dialog if the
 * request fails. A nonzero "AutoShowRate" silences the automatic path for good.
 */
#include "ui/rate_us_manger.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "services/desktop_review_service.h"
#include "ui/window_anime_manager.h"

namespace game {

using engine::PlayerPrefs;

RateUsManger::RateUsManger() : reviewService(std::make_unique<DesktopReviewService>()) {}

void RateUsManger::Awake() { instance = this; }

void RateUsManger::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RateUsManger::Start() { RateUIHide(); }

void RateUsManger::RateUIAutoShow() {
  const int shownAfter = PlayerPrefs::GetInt("ShowRate", 0);
  if (PlayerPrefs::GetInt("AutoShowRate", 0) != 0) return;
  // The first five calls only count, taking 0 up to 5; the sixth goes on to ask, and the reset at
  // the end starts the count again.
  if (shownAfter < 5) {
    PlayerPrefs::SetInt("ShowRate", shownAfter + 1);
    return;
  }
  if (PlayerPrefs::GetInt("InAppRate", 0) != 0) {
    // The store's review was had before: our own dialog comes back every six launches
    // until the player declines or rates.
    RateUIShow();
    // Must follow RateUIShow, which sets these two buttons the other way round.
    if (NeverBtn) NeverBtn->SetActive(true);
    if (CloseBtn) CloseBtn->SetActive(false);
  } else {
    // Stored before the store answers, so later calls return early whatever comes of the review.
    PlayerPrefs::SetInt("AutoShowRate", 1);
    OpenReview();
  }
  PlayerPrefs::SetInt("ShowRate", 0);
}

void RateUsManger::RateUIShow() {
  gameObject()->SetAsLastSibling();
  if (RateUI) RateUI->SetActive(true);
  if (NeverBtn) NeverBtn->SetActive(false);
  if (CloseBtn) CloseBtn->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

void RateUsManger::RateUIHide() {
  if (NeverBtn) NeverBtn->SetActive(false);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
}

void RateUsManger::NeverShow() {
  PlayerPrefs::SetInt("AutoShowRate", 1);
  RateUIHide();
}

void RateUsManger::OpenUrl() {
  engine::Application::OpenURL(Link);
  // Following the link ends the automatic prompts, just as declining does.
  PlayerPrefs::SetInt("AutoShowRate", 1);
}

void RateUsManger::OpenReview() { StartCoroutine("IE_Review", IE_Review()); }

engine::Routine RateUsManger::IE_Review() {
  if (!reviewService) co_return;
  // Each wait is a named local: GCC 12 destroys a temporary made inside a co_await operand
  // twice, and the condition's copy of the operation's pointer would be released twice.
  const std::shared_ptr<ReviewOperation> request = reviewService->RequestReviewFlow();
  engine::WaitAwaiter requestAnswered = engine::WaitUntil([request] { return request->isDone; });
  co_await requestAnswered;
  // The result is tested as well as the error because it is dereferenced below.
  if (request->error != ReviewErrorCode::NoError || !request->result) {
    engine::LogWarning("services", "requestFlowOperation:{}", ReviewErrorName(request->error));
    PlayerPrefs::SetInt("InAppRate", 0);
    RateUIShow();
    // Comes after RateUIShow, which hides this button.
    if (NeverBtn) NeverBtn->SetActive(true);
    co_return;
  }
  const std::shared_ptr<ReviewOperation> launch = reviewService->LaunchReviewFlow(*request->result);
  engine::WaitAwaiter launchAnswered = engine::WaitUntil([launch] { return launch->isDone; });
  co_await launchAnswered;
  // A failed launch ends quietly: no dialog follows and "InAppRate" keeps its value.
  if (launch->error == ReviewErrorCode::NoError) {
    PlayerPrefs::SetInt("InAppRate", 1);
    engine::LogInfo("services", "open review over !");
  }
}

}  // namespace game
