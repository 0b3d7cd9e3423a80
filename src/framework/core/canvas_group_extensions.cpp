/*
 * Builds opacity fades for canvas groups on top of Zarnith::To. DOFadeIn and DOFadeOut both go
 * through DOFade and add the switching of the object, before the fade or on its completion.
 */
#include "framework/core/canvas_group_extensions.h"

#include "engine/core/game_object.h"
#include "framework/core/zarnith.h"

namespace zarnith {

std::shared_ptr<Interpolation<float>> CanvasGroupExtensions::DOFade(engine::CanvasGroup& canvas, float from, float to,
                                                                    float duration) {
  // Set now because the interpolation is returned unstarted; otherwise the group would keep its
  // old opacity until the first step.
  canvas.alpha = from;
  // A weak reference: the group may be destroyed while the fade runs.
  const engine::Ref<engine::CanvasGroup> group(&canvas);
  auto fade = Zarnith::To<float>(from, to, duration, [group](float alpha) {
    if (engine::CanvasGroup* target = group.get()) target->alpha = alpha;
  });
  fade->SetSceneObject(canvas.gameObject());
  return fade;
}

std::shared_ptr<Interpolation<float>> CanvasGroupExtensions::DOFadeIn(engine::CanvasGroup& canvas, float duration) {
  canvas.gameObject()->SetActive(true);
  return DOFade(canvas, 0.f, 1.f, duration);
}

// The group jumps to full opacity at the call, even from 0.3. Its object is deactivated only when
// the fade completes.
std::shared_ptr<Interpolation<float>> CanvasGroupExtensions::DOFadeOut(engine::CanvasGroup& canvas, float duration) {
  auto fade = DOFade(canvas, 1.f, 0.f, duration);
  const engine::Ref<engine::GameObject> object(canvas.gameObject());
  fade->OnComplete([object](Interpolable&) {
    if (engine::GameObject* target = object.get()) target->SetActive(false);
  });
  return fade;
}

}  // namespace zarnith
