/*
 * Registers an image effect with the object's camera while the component is enabled. For each
 * picture it copies the current settings into the material and draws through it, so changed values
 * show on the next picture. The component's own pointer is the key by which OnDisable removes what
 * OnEnable added.
 */
#include "framework/effects/blending_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace zarnith {

void BlendingEffect::OnValidate() { edgeSharpness = std::max(edgeSharpness, 1.f); }

void BlendingEffect::Awake() { OnValidate(); }

void BlendingEffect::OnEnable() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera) return;
  hooked_ = camera;
  // A weak reference, so a callback that outlives the component does nothing.
  const engine::Ref<BlendingEffect> self(this);
  camera->AddImageEffect(this, [self](engine::RenderTexture& picture) {
    BlendingEffect* effect = self.get();
    if (!effect) return;
    // A separate target, because the pass still reads the source while it writes.
    engine::RenderTexture blended;
    if (effect->OnRenderImage(picture, blended)) picture.rgba = std::move(blended.rgba);
  });
}

void BlendingEffect::OnDisable() {
  if (engine::Camera* camera = hooked_.get()) camera->RemoveImageEffect(this);
  hooked_ = nullptr;
}

float BlendingEffect::BlendAmount() const {
  // Amount 0.5 between 0.2 and 0.6 gives 0.4.
  return engine::Clamp01(minBlendingValue + engine::Clamp01(amount) * (maxBlendingValue - minBlendingValue));
}

bool BlendingEffect::CheckMaterial() {
  if (!mainTexture || !normalTexture || !shader) return false;
  if (!material) {
    material = std::make_shared<Material>(shader);
    material->SetTexture("_BlendTex", mainTexture);
    material->SetTexture("_BumpMap", normalTexture);
  }
  if (mainTexture != _lastMainTex) material->SetTexture("_BlendTex", mainTexture);
  if (normalTexture != _lastNormalTex) material->SetTexture("_BumpMap", normalTexture);
  return true;
}

bool BlendingEffect::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) {
  if (!CheckMaterial()) return false;
  material->SetFloat("_BlendAmount", BlendAmount());
  material->SetFloat("_EdgeSharpness", edgeSharpness);
  material->SetFloat("_SeeThroughness", seethroughness);
  material->SetFloat("_Distortion", distortion);
  material->Blit(source, destination);
  // CheckMaterial compares against these on the next picture and sets a texture again only if it
  // was swapped.
  _lastMainTex = mainTexture;
  _lastNormalTex = normalTexture;
  return true;
}

}  // namespace zarnith
