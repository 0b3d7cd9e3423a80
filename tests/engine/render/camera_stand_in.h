#pragma once

// The camera's own source lives with the interface code. Until it is part of this tree,
// these few definitions, written to the camera's documented contract, let the renderer's
// tests and benchmark link; once the camera source is present they drop out by themselves.
#if !__has_include("engine/render/camera.cpp")

#include "engine/render/camera.h"

#include <cstddef>

namespace engine {

void Camera::Awake() {
  if (!main_) main_ = this;
}

void Camera::OnDestroy() {
  if (main_ == this) main_ = nullptr;
}

Camera* Camera::main() { return main_; }

void Camera::Render() {
  if (renderHook) renderHook(*this);
}

void Texture2D::ReadPixels(const RenderTexture& source) {
  width = source.width;
  height = source.height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t channels = format == Format::RGBA32 ? 4 : 3;
  pixels.clear();
  if (source.rgba.size() < count * 4) return;
  pixels.resize(count * channels);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t c = 0; c < channels; ++c) pixels[i * channels + c] = source.rgba[i * 4 + c];
  }
}

}  // namespace engine

#endif
