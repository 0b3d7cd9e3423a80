/*
 * Measures the sprite in the world and scales its object until the bounds match the camera's view.
 * Start looks up the camera and sprite once, and Resize works from those references, at start and
 * then on fixed steps if asked.
 */
#include "framework/effects/auto_stretch_sprite.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"

namespace zarnith {

void AutoStretchSprite::Start() {
  mainCamera = engine::Camera::main();
  spriteRenderer = gameObject()->GetComponent<engine::Image>();
  Resize();
}

void AutoStretchSprite::FixedUpdate() {
  if (ExecuteOnUpdate) Resize();
}

void AutoStretchSprite::Resize() {
  const engine::Image* sprite = spriteRenderer.get();
  const engine::Camera* camera = mainCamera.get();
  if (!sprite || !camera) return;
  engine::Transform& own = transform();
  // Must come before measuring: bounds taken at the last stretch would make the next scale wrong.
  own.SetLocalScale({1.f, 1.f, 1.f});
  // The bounds: the axis-aligned box around the sprite's corners in the world.
  engine::Vector2 corners[4];
  sprite->transform().GetWorldCorners(corners);
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const engine::Vector2& corner : corners) {
    minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
  }
  const float sizeX = maxX - minX;
  const float sizeY = maxY - minY;
  const int screenHeight = engine::Screen::height();
  // Guards the divisions below; the scale then stays at 1.
  if (sizeX <= 0.f || sizeY <= 0.f || screenHeight <= 0) return;
  const float viewHeight = 2.f * camera->orthographicSize;
  // With an orthographic size of 5 on a 1920 × 1080 screen the view is 17.78 by 10, so a 2 × 2
  // sprite is scaled by 8.89 and 5.
  const float viewWidth = viewHeight / static_cast<float>(screenHeight) * static_cast<float>(engine::Screen::width());
  own.SetLocalScale({viewWidth / sizeX, viewHeight / sizeY, 1.f});
}

}  // namespace zarnith
