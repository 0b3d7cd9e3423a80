/*
 * Carries out the blending pass on the CPU. BlendPass copies the picture, then mixes the pane into
 * the pixels it covers. Prepare does the part that stays the same from picture to picture,
 * resampling both textures to the picture's size and keeping the result per thread, so a change of
 * blend amount or see-through costs only the mixing. Get wraps BlendPass in one shared Shader,
 * through which Material::Blit reaches it.
 */
#include "framework/effects/blending_shader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/effects/material.h"

namespace zarnith {
namespace {

// Bilinear sampling over 8-bit channels with `stride` bytes a pixel, at pixel coordinates
// (x, y) of pixel centres, repeating outside the texture.
engine::Color Bilinear(const std::uint8_t* pixels, int width, int height, int stride, float x, float y) {
  // The remainder of a negative number is negative in C++, hence the second step: with a width of
  // 4, column -1 becomes -1, then 3, the last column.
  const auto fetch = [&](int px, int py, int channel) {
    px = ((px % width) + width) % width;
    py = ((py % height) + height) % height;
    return static_cast<float>(
               pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) *
                          static_cast<std::size_t>(stride) +
                      static_cast<std::size_t>(channel)]) /
           255.f;
  };
  // Moves pixel centres to whole numbers: x = 0.5 reads pixel 0 alone, and x = 1 lies halfway
  // between pixels 0 and 1.
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  // A plain cast would round towards zero: at -0.5 it would give 0 and a weight of -0.5, where
  // floor gives -1 and 0.5.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  // Alpha starts at 1, so a texture with three bytes a pixel reads as opaque.
  float out[4] = {0.f, 0.f, 0.f, 1.f};
  for (int c = 0; c < std::min(stride, 4); ++c) {
    const float top = engine::Lerp(fetch(x0, y0, c), fetch(x0 + 1, y0, c), tx);
    const float bottom = engine::Lerp(fetch(x0, y0 + 1, c), fetch(x0 + 1, y0 + 1, c), tx);
    out[c] = engine::Lerp(top, bottom, ty);
  }
  return {out[0], out[1], out[2], out[3]};
}

// The colour channels of an RGBA picture at pixel position (x, y) (pixel corners at whole
// numbers, so pixel i spans i..i+1), filtered between the four nearest pixels; edges clamp.
void SampleClamped(const std::uint8_t* rgba, int width, int height, float x, float y, float out[3]) {
  // No half is subtracted here, so a whole x reads pixel x unmixed and an unshifted pane shows the
  // picture exactly in place. Clamping also keeps the value from going negative, which lets the
  // casts below act as floor.
  const float fx = std::clamp(x, 0.f, static_cast<float>(width - 1));
  const float fy = std::clamp(y, 0.f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  // Keeps the right and lower neighbours inside the picture; on the last column or row their
  // weight is 0 anyway.
  const int x1 = std::min(x0 + 1, width - 1);
  const int y1 = std::min(y0 + 1, height - 1);
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const std::size_t row0 = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
  const std::size_t row1 = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width);
  const std::uint8_t* a = rgba + (row0 + static_cast<std::size_t>(x0)) * 4;
  const std::uint8_t* b = rgba + (row0 + static_cast<std::size_t>(x1)) * 4;
  const std::uint8_t* c = rgba + (row1 + static_cast<std::size_t>(x0)) * 4;
  const std::uint8_t* d = rgba + (row1 + static_cast<std::size_t>(x1)) * 4;
  for (int k = 0; k < 3; ++k) {
    const float top = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * tx;
    const float bottom = static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * tx;
    out[k] = (top + (bottom - top) * ty) / 255.f;
  }
}

// A format other than RGBA32 is read as three bytes a pixel.
int StrideOf(const engine::Texture2D& texture) { return texture.format == engine::Texture2D::Format::RGBA32 ? 4 : 3; }

// The pixel readers do no bounds checks of their own, so a texture must pass this before it is
// sampled. The sizes are widened before multiplying so that the product does not overflow an int.
bool Usable(const engine::Texture2D* texture) {
  return texture && texture->width > 0 && texture->height > 0 &&
         texture->pixels.size() >= static_cast<std::size_t>(texture->width) *
                                       static_cast<std::size_t>(texture->height) *
                                       static_cast<std::size_t>(StrideOf(*texture));
}

// Clamped first so the result fits a byte, then rounded to nearest: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.f)); }

// What the pass needs of the two textures, resampled to the picture's pixels: the pane's
// colour and coverage (before the blend amount), and the shift of the image behind it in
// pixels. It depends on the textures, the sharpness, the distortion and the picture size
// only, so it is made once for a run of pictures.
struct Prepared {
  // Holding the textures keeps them alive, so a new texture cannot take the address of a cached
  // one and be mistaken for it.
  TexturePtr blend;
  TexturePtr bump;
  float sharpness = 0.f;
  float distortion = 0.f;
  int width = 0;
  int height = 0;
  std::vector<float> coverage;
  std::vector<float> pane;   // three channels a pixel
  std::vector<float> shift;  // x and y a pixel
};

const Prepared& Prepare(const TexturePtr& blend, const TexturePtr& bump, float sharpness, float distortion, int width,
                        int height) {
  // One entry per thread: another size, texture or setting replaces it. The returned reference
  // therefore shows new contents after the next such call on this thread. Textures are compared by
  // pointer, not by their pixels.
  static thread_local Prepared cache;
  if (cache.blend == blend && cache.bump == bump && cache.sharpness == sharpness && cache.distortion == distortion &&
      cache.width == width && cache.height == height) {
    return cache;
  }
  cache = Prepared{blend, bump, sharpness, distortion, width, height, {}, {}, {}};
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  cache.coverage.resize(count);
  cache.pane.resize(count * 3);
  cache.shift.resize(count * 2);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    // The half samples at the pixel's centre: in a picture 4 rows high, v runs 0.125, 0.375,
    // 0.625, 0.875.
    const float v = (static_cast<float>(y) + 0.5f) / h;
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / w;
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      const engine::Color pane = BlendingShader::Sample(*blend, u, v);
      const engine::Color normal = BlendingShader::Sample(*bump, u, v);
      // With sharpness 4, an alpha of 0.6 rises to 0.9 and one of 0.3 falls to -0.3, clamped to 0;
      // 0.5 stays put.
      cache.coverage[i] = engine::Clamp01((pane.a - 0.5f) * sharpness + 0.5f);
      cache.pane[i * 3] = pane.r;
      cache.pane[i * 3 + 1] = pane.g;
      cache.pane[i * 3 + 2] = pane.b;
      // Normal maps point y up; the picture's rows run down.
      cache.shift[i * 2] = (normal.r * 2.f - 1.f) * distortion * w;
      // The shift is a share of the picture's size: green 0.75 with distortion 0.1 and 600 rows
      // gives -30, so the image is read 30 rows further up.
      cache.shift[i * 2 + 1] = -(normal.g * 2.f - 1.f) * distortion * h;
    }
  }
  return cache;
}

void BlendPass(const engine::RenderTexture& source, const Material& material, engine::RenderTexture& destination) {
  const TexturePtr blend = material.GetTexture("_BlendTex");
  const TexturePtr bump = material.GetTexture("_BumpMap");
  const int width = source.width;
  const int height = source.height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width <= 0 || height <= 0 || source.rgba.size() < count * 4) return;
  // Copied first, so the early return below and the pixels without coverage leave the picture as
  // it was, alpha included.
  destination.rgba = source.rgba;
  const float amount = material.GetFloat("_BlendAmount");
  // Leaving here at amount 0 also saves the resampling in Prepare.
  if (!Usable(blend.get()) || !Usable(bump.get()) || amount <= 0.f) return;
  const float seeThrough = engine::Clamp01(material.GetFloat("_SeeThroughness"));
  const Prepared& prepared =
      Prepare(blend, bump, material.GetFloat("_EdgeSharpness"), material.GetFloat("_Distortion"), width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      const float coverage = prepared.coverage[i] * amount;
      if (coverage <= 0.f) continue;
      float behindColour[3];
      // Reads from the source, since the destination already holds blended pixels that a shift
      // could reach. The two must therefore be separate pictures.
      SampleClamped(source.rgba.data(), width, height, static_cast<float>(x) + prepared.shift[i * 2],
                    static_cast<float>(y) + prepared.shift[i * 2 + 1], behindColour);
      std::uint8_t* out = &destination.rgba[i * 4];
      for (int c = 0; c < 3; ++c) {
        const float glass =
            engine::Lerp(prepared.pane[i * 3 + static_cast<std::size_t>(c)], behindColour[c], seeThrough);
        // For a pane of 1, an image of 0.2 both here and behind, and see-through 0.5, the glass is
        // 0.6; at coverage 0.5 the result is 0.4, stored as 102.
        out[c] = ToByte(engine::Lerp(static_cast<float>(out[c]) / 255.f, glass, coverage));
      }
    }
  }
}

}  // namespace

// Scaling by the texture's size turns u and v into the pixel coordinates Bilinear expects. An
// unusable texture gives the clear colour.
engine::Color BlendingShader::Sample(const engine::Texture2D& texture, float u, float v) {
  if (!Usable(&texture)) return engine::Color::clear();
  return Bilinear(texture.pixels.data(), texture.width, texture.height, StrideOf(texture),
                  u * static_cast<float>(texture.width), v * static_cast<float>(texture.height));
}

ShaderPtr BlendingShader::Get() {
  // A local static is built on the first call, once even if several threads arrive together, and
  // later calls share it.
  static const ShaderPtr shader = std::make_shared<Shader>(Shader{kName, &BlendPass});
  return shader;
}

}  // namespace zarnith
