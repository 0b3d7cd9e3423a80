/*
 * Decides at creation whether to show the rating prompt, using one stored number that serves both
 * as a counter and as an "answered" mark. Awake reads it and either switches the object off or
 * fades the prompt in; the button handlers write it through Answer.
 */
#include "framework/ui/rate_us_manager.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/canvas_group_extensions.h"

namespace zarnith {
namespace {
constexpr std::int32_t kAnswered = -1;
}  // namespace

void RateUsManager::Awake() {
  if (engine::CanvasGroup* group = popupCanvasGroup.get()) group->alpha = 0.f;
  // The listeners hold this reference and look it up on each click, so a click after the component
  // is gone does nothing.
  const engine::Ref<RateUsManager> self(this);
  const auto bind = [&self](const engine::Ref<engine::Button>& button, void (RateUsManager::*answer)()) {
    if (engine::Button* target = button.get()) {
      target->onClick.AddListener([self, answer] {
        if (RateUsManager* manager = self.get()) (manager->*answer)();
      });
    }
  };
  bind(btnYes, &RateUsManager::OnClickedYes);
  bind(btnLater, &RateUsManager::OnClickedLater);
  bind(btnNever, &RateUsManager::OnClickedNever);

  const std::int32_t count = engine::PlayerPrefs::GetInt(NUM_OF_LEVEL_PLAYED, 0);
  if (count == kAnswered) {
    gameObject()->SetActive(false);
    return;
  }
  // With the default of 2, a stored 0 becomes 1 and the object is switched off; the next creation
  // finds 1 and prompts. Prompting leaves the number as it is, so an unanswered prompt returns
  // next time.
  if (count + 1 < NumberOfLevelPlayedToShowRateUs) {
    engine::PlayerPrefs::SetInt(NUM_OF_LEVEL_PLAYED, count + 1);
    gameObject()->SetActive(false);
  } else {
    PromptPopup();
  }
  engine::PlayerPrefs::Save();
}

void RateUsManager::PromptPopup() {
  if (engine::CanvasGroup* group = popupCanvasGroup.get()) CanvasGroupExtensions::DOFadeIn(*group, 1.f)->Start();
}

void RateUsManager::HidePopup() {
  if (engine::CanvasGroup* group = popupCanvasGroup.get()) CanvasGroupExtensions::DOFadeOut(*group, 1.f)->Start();
}

void RateUsManager::Answer(std::int32_t stored) {
  engine::PlayerPrefs::SetInt(NUM_OF_LEVEL_PLAYED, stored);
  engine::PlayerPrefs::Save();
  HidePopup();
}

void RateUsManager::OnClickedYes() {
  if (!ANDROIDURL.empty()) engine::Application::OpenURL(ANDROIDURL);
  Answer(kAnswered);
}

void RateUsManager::OnClickedLater() { Answer(0); }

void RateUsManager::OnClickedNever() { Answer(kAnswered); }

}  // namespace zarnith
