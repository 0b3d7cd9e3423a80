/*
 * Converts points between screen and world for an orthographic camera, runs passes over its
 * finished pictures and copies pictures into textures. Awake and OnDestroy maintain main_, which
 * all cameras share. The conversions take their scale from pixelHeight, which comes from the
 * target texture or, without one, from the current engine's screen.
 */
#include "engine/render/camera.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

void Texture2D::ReadPixels(const RenderTexture& source) {
  width = source.width;
  height = source.height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A source with fewer bytes than its size calls for leaves pixels empty instead of being read
  // past its end.
  if (source.rgba.size() < count * 4) {
    pixels.clear();
    return;
  }
  if (format == Format::RGBA32) {
    pixels.assign(source.rgba.begin(), source.rgba.begin() + static_cast<std::ptrdiff_t>(count * 4));
    return;
  }
  pixels.resize(count * 3);
  // Leaves out the alpha byte: pixel 1 goes from source bytes 4 to 6 to bytes 3 to 5.
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i * 3 + 0] = source.rgba[i * 4 + 0];
    pixels[i * 3 + 1] = source.rgba[i * 4 + 1];
    pixels[i * 3 + 2] = source.rgba[i * 4 + 2];
  }
}

void Camera::Awake() {
  if (!main_) main_ = this;
}

void Camera::OnDestroy() {
  if (main_ == this) main_ = nullptr;
}

Camera* Camera::main() { return main_; }

void Camera::AddImageEffect(const void* key, ImageEffect effect) {
  for (auto& entry : imageEffects_) {
    if (entry.first == key) {
      // Replaced where it stands, so the pass keeps its place in the order.
      entry.second = std::move(effect);
      return;
    }
  }
  imageEffects_.emplace_back(key, std::move(effect));
}

void Camera::RemoveImageEffect(const void* key) {
  std::erase_if(imageEffects_, [key](const auto& entry) { return entry.first == key; });
}

void Camera::ApplyImageEffects(RenderTexture& picture) const {
  // A copy: a pass may add or remove passes.
  const auto effects = imageEffects_;
  for (const auto& entry : effects) {
    if (entry.second) entry.second(picture);
  }
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width;
  Engine* engine = Engine::current();
  return engine ? engine->backend().screenSize().width : 0;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height;
  Engine* engine = Engine::current();
  return engine ? engine->backend().screenSize().height : 0;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(pixelHeight());
  const Vector3 eye = gameObject() ? transform().position() : Vector3{};
  // With no screen there is no scale to convert by; answer the camera's own position.
  if (h <= 0.f) return {eye.x, eye.y, eye.z + screen.z};
  // The height sets the scale for both axes, and y is flipped because the screen counts down and
  // the world up. With 540 by 960 pixels and orthographicSize 960 a pixel is 2 units, so screen
  // (0, 0) seen from the origin is (-540, 960).
  const float unitsPerPixel = 2.f * orthographicSize / h;
  return {eye.x + (screen.x - w / 2.f) * unitsPerPixel, eye.y + (h / 2.f - screen.y) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(pixelHeight());
  const Vector3 eye = gameObject() ? transform().position() : Vector3{};
  // orthographicSize is a divisor here, so it is checked as well as the height.
  if (h <= 0.f || orthographicSize <= 0.f) return {0.f, 0.f, world.z - eye.z};
  const float pixelsPerUnit = h / (2.f * orthographicSize);
  return {w / 2.f + (world.x - eye.x) * pixelsPerUnit, h / 2.f - (world.y - eye.y) * pixelsPerUnit, world.z - eye.z};
}

void Camera::Render() {
  if (renderHook) renderHook(*this);
}

}  // namespace engine
