/*
 * Fits the root canvas and the main camera to the screen, and combines the canvas groups above an
 * object into one opacity and two permissions. The scaler derives its factor, caches it with its
 * inputs, then sizes the rectangle and the camera from it, so both cover the same area. The group
 * queries share one walk up the parents and cache nothing, so each call visits the whole chain.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  // A zero or negative size has no usable logarithm; a factor of 1 keeps the divisions in Apply
  // finite.
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenWidth <= 0.f || screenHeight <= 0.f) {
    return 1.f;
  }
  // Blending the logarithms makes a half-way match scale as much by width as by height
  // (a linear blend would favour the larger of the two ratios).
  const float logWidth = std::log2(screenWidth / referenceResolution.x);
  const float logHeight = std::log2(screenHeight / referenceResolution.y);
  const float match = Clamp01(matchWidthOrHeight);
  // With a 1080 x 1920 reference, a 2160 x 1920 screen has logarithms 1 and 0: match 0 gives 2,
  // match 1 gives 1, and match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(Lerp(logWidth, logHeight, match));
}

void CanvasScaler::Apply(float screenWidth, float screenHeight) {
  // Every frame asks again; the logarithms are worked out only when something changed.
  const float inputs[5] = {screenWidth, screenHeight, referenceResolution.x, referenceResolution.y, matchWidthOrHeight};
  // The cached inputs start at -1, which no real screen size equals, so the first call computes
  // the factor.
  if (!std::equal(std::begin(inputs), std::end(inputs), std::begin(factorInputs_))) {
    std::copy(std::begin(inputs), std::end(inputs), std::begin(factorInputs_));
    scaleFactor_ = ScaleFactor(screenWidth, screenHeight);
  }
  GameObject* owner = gameObject();
  if (!owner) return;
  Transform& rect = owner->transform();
  const Vector2 canvasSize{screenWidth / scaleFactor_, screenHeight / scaleFactor_};
  if (rect.isRect()) {
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = canvasSize;
    const Vector3 at = rect.position();
    if (at.x != 0.f || at.y != 0.f) rect.SetPosition({0.f, 0.f, at.z});
  }
  // Orthographic size is half the visible height: a canvas 1920 units high needs 960.
  if (Camera* camera = Camera::main()) camera->orthographicSize = canvasSize.y / 2.f;
}

void CanvasScaler::OnEnable() {
  if (Engine* engine = Engine::current()) {
    const ScreenSize screen = engine->backend().screenSize();
    Apply(static_cast<float>(screen.width), static_cast<float>(screen.height));
  }
}

namespace {
// Walks the object and its ancestors through every enabled canvas group.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (auto* group = ComponentCast<const CanvasGroup>(c.get()); group && group->enabled()) visit(*group);
    }
  }
}
}  // namespace

float EffectiveAlpha(const GameObject& object) {
  float alpha = 1.f;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool GroupsAllowRaycasts(const GameObject& object) {
  bool allowed = true;
  // One refusing group decides; a group further down cannot allow again what an ancestor forbids.
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

bool GroupsAllowInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

}  // namespace engine
