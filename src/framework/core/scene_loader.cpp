/*
 * Awake clamps the delay before Start may load; Load itself passes on the current delay without
 * clamping.
 */
#include "framework/core/scene_loader.h"

#include "framework/core/zarnith.h"

namespace zarnith {

void SceneLoader::OnValidate() {
  if (delay < 0.f) delay = 0.f;
}

void SceneLoader::Load() { Zarnith::LoadLevelAfterDelay(scene.SceneName(), delay); }

void SceneLoader::Awake() { OnValidate(); }

void SceneLoader::Start() {
  if (loadOnStart) Load();
}

}  // namespace zarnith
