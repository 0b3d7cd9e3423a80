#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Marks the root of the interface. Everything under it is drawn in hierarchy order (later
/// children on top) through the main camera; its rectangle is the visible area in canvas
/// units, centred on the world origin.
class Canvas : public Component {
 public:
  /// Canvases draw in ascending order; the game has one.
  int sortingOrder = 0;
};

/// Sizes the canvas so that the reference resolution fits the screen, blending between
/// matching the width (0) and the height (1).
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;

  /// Screen pixels per canvas unit for a screen of this size: the width match
  /// (w / reference w) and the height match (h / reference h) blended in log2 space.
  [[nodiscard]] float ScaleFactor(float screenWidth, float screenHeight) const;
  /// Resizes the canvas rectangle to the screen in canvas units (centred on the world origin)
  /// and gives the main camera half the canvas height as its orthographic size. The event
  /// system's module calls it every frame before pointer events and drawing for the scalers
  /// of root objects (a scaler sizes a root canvas); enabling the scaler applies it at once.
  void Apply(float screenWidth, float screenHeight);
  /// Applies the scaler to the current screen at once.
  void OnEnable() override;
  [[nodiscard]] float scaleFactor() const { return scaleFactor_; }

 private:
  float scaleFactor_ = 1.f;
  // What scaleFactor_ was worked out from: screen size, reference size, match.
  float factorInputs_[5] = {-1.f, -1.f, -1.f, -1.f, -1.f};
};

/// Fades and gates a whole subtree: `alpha` multiplies every graphic below it; without
/// `blocksRaycasts` nothing below it takes pointer hits.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// The opacity an object is drawn with: the product of the alphas of every enabled canvas
/// group on it and its ancestors (1 when there is none).
[[nodiscard]] float EffectiveAlpha(const GameObject& object);
/// False when an enabled canvas group on the object or an ancestor has `blocksRaycasts` off.
[[nodiscard]] bool GroupsAllowRaycasts(const GameObject& object);
/// False when an enabled canvas group on the object or an ancestor has `interactable` off.
[[nodiscard]] bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
