#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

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

  /// Screen pixels per canvas unit for a screen of this size.
  [[nodiscard]] float ScaleFactor(float screenWidth, float screenHeight) const;
  /// Resizes the canvas rectangle (and the main camera) for the screen; the engine calls it
  /// every frame before pointer events and drawing.
  void Apply(float screenWidth, float screenHeight);
  [[nodiscard]] float scaleFactor() const { return scaleFactor_; }

 private:
  float scaleFactor_ = 1.f;
};

/// Fades and gates a whole subtree: `alpha` multiplies every graphic below it; without
/// `blocksRaycasts` nothing below it takes pointer hits.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
