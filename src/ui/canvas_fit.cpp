/*
 * Compares the screen's height-to-width ratio with the reference one and sets the canvas scaler to
 * match. `Update` repeats this just when the screen size differs from the last one measured.
 */
#include "ui/canvas_fit.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"

namespace game {

void CanvasFit::Start() {
  GameCanvas = gameObject()->GetComponent<engine::CanvasScaler>();
  Measure();
  SetCanvasBySize();
}

void CanvasFit::Update() {
  if (engine::Screen::width() == measuredWidth_ && engine::Screen::height() == measuredHeight_) return;
  Measure();
  SetCanvasBySize();
}

void CanvasFit::Measure() {
  measuredWidth_ = engine::Screen::width();
  measuredHeight_ = engine::Screen::height();
  if (engine::CanvasScaler* scaler = GameCanvas.get()) {
    const engine::Vector2 reference = scaler->referenceResolution;
    // A 1080 × 1920 reference gives about 1.78.
    CanvasNum = reference.y / reference.x;
  }
  // No screen yet (0 × 0) counts as the reference shape.
  SystemNum = measuredWidth_ > 0 ? static_cast<float>(measuredHeight_) / static_cast<float>(measuredWidth_) : CanvasNum;
}

void CanvasFit::SetCanvasBySize() {
  // Against a reference of 1.78, a 1536 × 2048 screen (1.33) matches by height and a 1080 × 2400
  // one (2.22) by width.
  if (SystemNum < CanvasNum) {
    SetMatch1();
  } else {
    SetMatch0();
  }
}

void CanvasFit::SetMatch1() {
  if (engine::CanvasScaler* scaler = GameCanvas.get()) scaler->matchWidthOrHeight = 1.f;
}

void CanvasFit::SetMatch0() {
  if (engine::CanvasScaler* scaler = GameCanvas.get()) scaler->matchWidthOrHeight = 0.f;
}

}  // namespace game
