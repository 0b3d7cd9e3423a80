/*
 * Derives the sky's angle from the total scaled time, so no angle is stored and switching `rotate`
 * back on jumps to the current time's angle.
 */
#include "framework/effects/skybox_rotater.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/effects/skybox.h"

namespace zarnith {

Material* SkyboxRotater::SkyMaterial() const {
  const Skybox* sky = nullptr;
  if (const engine::Camera* camera = engine::Camera::main()) sky = camera->gameObject()->GetComponent<Skybox>();
  // Also reached when there is no main camera.
  if (!sky) sky = gameObject()->GetComponent<Skybox>();
  return sky ? sky->material.get() : nullptr;
}

void SkyboxRotater::Update() {
  if (!rotate) return;
  if (Material* material = SkyMaterial()) material->SetFloat("_Rotation", engine::Time::time * RotationPerSecond);
}

}  // namespace zarnith
