#include "framework/effects/blending_shader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/effects/material.h"

namespace zarnith {
namespace {

// Bilinear sampling over 8-bit channels with `stride` bytes a pixel, at pixel coordinates
// (x, y) of pixel centres; `wrap` repeats, otherwise edges clamp.
engine::Color Bilinear(const std::uint8_t* pixels, int width, int height, int stride, float x, float y, bool wrap) {
  const auto fetch = [&](int px, int py, int channel) {
    if (wrap) {
      px = ((px % width) + width) % width;
      py = ((py % height) + height) % height;
    } else {
      px = std::clamp(px, 0, width - 1);
      py = std::clamp(py, 0, height - 1);
    }
    return static_cast<float>(pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(px)) * static_cast<std::size_t>(stride) +
                                     static_cast<std::size_t>(channel)]) / 255.f;
  };
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  float out[4] = {0.f, 0.f, 0.f, 1.f};
  for (int c = 0; c < std::min(stride, 4); ++c) {
    const float top = engine::Lerp(fetch(x0, y0, c), fetch(x0 + 1, y0, c), tx);
    const float bottom = engine::Lerp(fetch(x0, y0 + 1, c), fetch(x0 + 1, y0 + 1, c), tx);
    out[c] = engine::Lerp(top, bottom, ty);
  }
  return {out[0], out[1], out[2], out[3]};
}

int StrideOf(const engine::Texture2D& texture) { return texture.format == engine::Texture2D::Format::RGBA32 ? 4 : 3; }

bool Usable(const engine::Texture2D* texture) {
  return texture && texture->width > 0 && texture->height > 0 &&
         texture->pixels.size() >= static_cast<std::size_t>(texture->width) *
                                       static_cast<std::size_t>(texture->height) *
                                       static_cast<std::size_t>(StrideOf(*texture));
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.f)); }

void BlendPass(const engine::RenderTexture& source, const Material& material, engine::RenderTexture& destination) {
  const TexturePtr blend = material.GetTexture("_BlendTex");
  const TexturePtr bump = material.GetTexture("_BumpMap");
  const int width = source.width;
  const int height = source.height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width <= 0 || height <= 0 || source.rgba.size() < count * 4) return;
  destination.rgba = source.rgba;
  if (!Usable(blend.get()) || !Usable(bump.get())) return;
  const float amount = material.GetFloat("_BlendAmount");
  const float sharpness = material.GetFloat("_EdgeSharpness");
  const float seeThrough = engine::Clamp01(material.GetFloat("_SeeThroughness"));
  const float distortion = material.GetFloat("_Distortion");
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / h;
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / w;
      const engine::Color pane = BlendingShader::Sample(*blend, u, v);
      const float coverage = engine::Clamp01((pane.a - 0.5f) * sharpness + 0.5f) * amount;
      if (coverage <= 0.f) continue;
      const engine::Color normal = BlendingShader::Sample(*bump, u, v);
      // Normal maps point y up; the picture's rows run down.
      const float shiftX = (normal.r * 2.f - 1.f) * distortion;
      const float shiftY = -(normal.g * 2.f - 1.f) * distortion;
      const engine::Color behind =
          Bilinear(source.rgba.data(), width, height, 4, (u + shiftX) * w, (v + shiftY) * h, false);
      std::uint8_t* out = &destination.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(x)) * 4];
      const float image[3] = {out[0] / 255.f, out[1] / 255.f, out[2] / 255.f};
      const float paneColour[3] = {pane.r, pane.g, pane.b};
      const float behindColour[3] = {behind.r, behind.g, behind.b};
      for (int c = 0; c < 3; ++c) {
        const float glass = engine::Lerp(paneColour[c], behindColour[c], seeThrough);
        out[c] = ToByte(engine::Lerp(image[c], glass, coverage));
      }
    }
  }
}

}  // namespace

engine::Color BlendingShader::Sample(const engine::Texture2D& texture, float u, float v) {
  if (!Usable(&texture)) return engine::Color::clear();
  return Bilinear(texture.pixels.data(), texture.width, texture.height, StrideOf(texture),
                  u * static_cast<float>(texture.width), v * static_cast<float>(texture.height), true);
}

ShaderPtr BlendingShader::Get() {
  static const ShaderPtr shader = std::make_shared<Shader>(Shader{kName, &BlendPass});
  return shader;
}

}  // namespace zarnith
