#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "framework/effects/material.h"
#include "framework/effects/shader.h"

namespace zarnith {

/// A full-picture pass on the camera of its object, after the camera has drawn: the main
/// texture is blended over the picture through the normal map (see `BlendingShader`). The
/// material is made from the shader on first use. Without both textures and the shader the
/// pass leaves the picture as drawn.
class BlendingEffect : public engine::Component {
 public:
  TexturePtr _lastMainTex;
  TexturePtr _lastNormalTex;
  float amount = 0.5f;
  float minBlendingValue = 0.f;
  float maxBlendingValue = 1.f;
  /// At least 1 once the authored values are validated.
  float edgeSharpness = 1.f;
  float seethroughness = 0.2f;
  float distortion = 0.1f;
  TexturePtr mainTexture;
  TexturePtr normalTexture;
  ShaderPtr shader;
  /// Made from `shader` on first use.
  MaterialPtr material;

  [[nodiscard]] float Amount() const { return amount; }
  void SetAmount(float value) { amount = value; }
  [[nodiscard]] float MinBlendingValue() const { return minBlendingValue; }
  void SetMinBlendingValue(float value) { minBlendingValue = value; }
  [[nodiscard]] float MaxBlendingValue() const { return maxBlendingValue; }
  void SetMaxBlendingValue(float value) { maxBlendingValue = value; }
  [[nodiscard]] float EdgeSharpness() const { return edgeSharpness; }
  void SetEdgeSharpness(float value) { edgeSharpness = value; }
  [[nodiscard]] float SeeThroughness() const { return seethroughness; }
  void SetSeeThroughness(float value) { seethroughness = value; }
  [[nodiscard]] float Distortion() const { return distortion; }
  void SetDistortion(float value) { distortion = value; }
  [[nodiscard]] const TexturePtr& MainTexture() const { return mainTexture; }
  void SetMainTexture(TexturePtr value) { mainTexture = std::move(value); }
  [[nodiscard]] const TexturePtr& NormalTexture() const { return normalTexture; }
  void SetNormalTexture(TexturePtr value) { normalTexture = std::move(value); }

  /// Raises `edgeSharpness` to at least 1.
  void OnValidate();
  /// Validates the authored values.
  void Awake() override;
  /// Hooks the pass onto the camera of this object.
  void OnEnable() override;
  /// Unhooks it.
  void OnDisable() override;

  /// The pass: draws `source` through the material into `destination`. False, with the
  /// destination untouched, when the material check fails.
  bool OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination);
  /// The blend value the material receives: clamp01(min + clamp01(amount) × (max − min)).
  [[nodiscard]] float BlendAmount() const;

 private:
  bool CheckMaterial();

  engine::Ref<engine::Camera> hooked_;
};

}  // namespace zarnith
