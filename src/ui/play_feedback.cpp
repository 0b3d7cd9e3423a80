/*
 * Turns two signals from GamePlay into short tweened effects. Cleared lines arrive as an event
 * that Start subscribes to and OnDestroy gives up; the new best is found by comparing the score in
 * every Update. Both effects restart a prepared scene object, drive its alpha from a 0 to 1 tween
 * and hide it when that tween completes.
 */
#include "ui/play_feedback.h"

#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "ui/game_statistics.h"
#include "ui/rules_reading.h"
#include "ui/sound.h"

namespace game {
namespace {
constexpr float kNewBestSeconds = 1.8f;

void SetAlpha(engine::GameObject* object, float alpha) {
  if (!object) return;
  std::vector<engine::Text*> texts;
  object->GetComponentsInChildren(texts, true);
  // Shadows are named so and stay fainter than the words they lie under.
  for (engine::Text* text : texts) text->color.a = text->gameObject()->name == "Shadow" ? 0.45f * alpha : alpha;
}
// Every text under the object (a label and its shadow) says the same.
void SetTexts(engine::GameObject* object, const std::string& words) {
  if (!object) return;
  std::vector<engine::Text*> texts;
  object->GetComponentsInChildren(texts, true);
  for (engine::Text* text : texts) text->text = words;
}
}  // namespace

// Returns nullptr below two lines, which ShowLines takes as the sign to hide the word. Four, five
// or more lines share one key.
const char* ComboWordKey(std::int32_t lines) {
  if (lines >= 4) return "TxtComboAmazing";
  if (lines == 3) return "TxtComboTriple";
  if (lines == 2) return "TxtComboDouble";
  return nullptr;
}

void PlayFeedback::Start() {
  if (GamePlay* controller = GamePlay::instance) {
    // The lambda captures `this`, so the id is kept for OnDestroy to remove it before the
    // component is gone.
    linesListener_ = controller->OnLinesFound.AddListener(
        [this](std::int32_t lines, engine::Vector2 world) { ShowLines(lines, world); });
  }
}

void PlayFeedback::OnDestroy() {
  // The id is still 0 when Start found no GamePlay to subscribe to.
  if (GamePlay* controller = GamePlay::instance; controller && linesListener_) {
    controller->OnLinesFound.RemoveListener(linesListener_);
  }
}

void PlayFeedback::ShowLines(std::int32_t lines, engine::Vector2 world) {
  if (popups.empty() || lines <= 0) return;
  // The popups take turns: with three of them the index runs 0, 1, 2, 0, so the one reused is the
  // one started longest ago. The empty check above also keeps the modulo from dividing by zero.
  engine::GameObject* popup = popups[nextPopup_++ % popups.size()].get();
  if (!popup) return;
  SetTexts(popup->Find("Points"), "+" + std::to_string(LinePoints(lines)));
  if (engine::GameObject* word = popup->Find("Word")) {
    const char* key = ComboWordKey(lines);
    word->SetActive(key != nullptr);
    if (key) SetTexts(word, LocalizedText(key));
  }
  // A reused popup may still be rising. Its old tweens would go on moving and fading it, and their
  // completion would hide it too early.
  engine::Tweens::Kill(popup);
  const engine::Vector3 from{world.x, world.y, 0.f};
  popup->transform().SetPosition(from);
  SetAlpha(popup, 1.f);
  popup->SetActive(true);
  engine::Tweens::Move(popup, {world.x, world.y + kPopupRise, 0.f}, kPopupSeconds).SetEase(engine::Ease::OutCubic);
  // The callbacks run later, so they hold a Ref and ask it for the object each time instead of
  // keeping the raw pointer.
  engine::Ref<engine::GameObject> target = popup;
  // Both halves of the fade give 1 at t = 0.5, so there is no jump; at t = 0.75, 0.825 s in, the
  // alpha is 2 * 0.25 = 0.5.
  engine::Tweens::Value(popup, 0.f, 1.f, kPopupSeconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([target](float t) {
        // Full strength for the first half, then fading out.
        SetAlpha(target.get(), t < 0.5f ? 1.f : 2.f * (1.f - t));
      })
      .OnComplete([target] {
        if (engine::GameObject* p = target.get()) p->SetActive(false);
      });
}

void PlayFeedback::Update() {
  const GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  const bool inPlay = controller->IsGameInPlay();
  // A new game, or a restart (the score falls back): the best to beat is the best now.
  if ((inPlay && !wasInPlay_) || controller->Score < lastScore_) {
    // The check below compares with this copy, so a BestScore that moves during the game does not
    // move the mark.
    bestAtStart_ = controller->BestScore;
    celebrated_ = false;
  }
  wasInPlay_ = inPlay;
  lastScore_ = controller->Score;
  const GameStatistics* records = GameStatistics::instance;
  // With 500 to beat, a score of 500 stays quiet and 501 celebrates. A best of 0 gives nothing to
  // beat, and coached games are left out.
  if (inPlay && !celebrated_ && bestAtStart_ > 0 && controller->Score > bestAtStart_ &&
      !(records && records->coached()))
    CelebrateNewBest();
}

void PlayFeedback::CelebrateNewBest() {
  // Set at once, so Update does not celebrate again in the next frame.
  celebrated_ = true;
  ++newBestShown_;
  if (Sound* sound = Sound::instance; sound && newBestClip) sound->PlayOneShotClip(newBestClip);
  engine::GameObject* object = newBest.get();
  if (!object) return;
  SetTexts(object, LocalizedText("TxtNewBest"));
  SetAlpha(object, 1.f);
  engine::Tweens::Kill(object);
  // Starts at 40% size; the OutBack ease overshoots full size a little before it settles.
  object->transform().SetLocalScale({0.4f, 0.4f, 1.f});
  object->SetActive(true);
  engine::Tweens::Scale(object, {1.f, 1.f, 1.f}, 0.45f).SetEase(engine::Ease::OutBack);
  engine::Ref<engine::GameObject> target = object;
  // Stays at full strength for three quarters of the time, 1.35 s, then fades over the last 0.45
  // s: at t = 0.9 the alpha is 4 * 0.1 = 0.4.
  engine::Tweens::Value(object, 0.f, 1.f, kNewBestSeconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([target](float t) { SetAlpha(target.get(), t < 0.75f ? 1.f : 4.f * (1.f - t)); })
      .OnComplete([target] {
        if (engine::GameObject* p = target.get()) p->SetActive(false);
      });
}

}  // namespace game
