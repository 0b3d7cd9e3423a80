#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "framework/effects/shader.h"

namespace zarnith {

/// The blending effect's shader: lays the blend texture ("_BlendTex", stretched over the
/// picture) over the image, seen through a pane distorted by the normal map ("_BumpMap").
/// Per pixel:
/// - the normal's x and y (its red and green mapped to −1..1) times "_Distortion" shift where
///   the image is read behind the pane;
/// - the pane's coverage is the blend texture's alpha, sharpened about 0.5 by
///   "_EdgeSharpness" (1 keeps it, larger values harden its edges);
/// - the pane shows the blend colour mixed with the shifted image by "_SeeThroughness"
///   (0 opaque, 1 clear glass);
/// - the result mixes the image with the pane by coverage × "_BlendAmount".
class BlendingShader {
 public:
  static constexpr const char* kName = "Hidden/Zarnith/Blending";

  /// The shader, made once.
  [[nodiscard]] static ShaderPtr Get();

  /// A texture sample with bilinear filtering, repeating outside 0..1 (u right, v down).
  [[nodiscard]] static engine::Color Sample(const engine::Texture2D& texture, float u, float v);
};

}  // namespace zarnith
