/*
 * Plays a clip through a throwaway root object that carries both the audio source and this
 * component, which asks the scene to destroy the object once the source is no longer playing.
 */
#include "framework/audio/one_shot_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace zarnith {

engine::AudioSource* OneShotAudio::PlayClipAtPoint(const engine::AudioClipPtr& clip, engine::Vector3 position) {
  engine::Engine* engine = engine::Engine::current();
  if (!engine || !clip) return nullptr;
  engine::GameObject* object = engine->scene().CreateRoot("One shot audio");
  object->transform().SetPosition(position);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->volume = 1.f;
  source->Play();
  object->AddComponent<OneShotAudio>();
  return source;
}

void OneShotAudio::Update() {
  const auto* source = gameObject()->GetComponent<engine::AudioSource>();
  // A source that has been removed ends the object too, so it does not linger.
  if (!source || !source->isPlaying()) {
    if (engine::Engine* engine = engine::Engine::current()) engine->scene().Destroy(gameObject());
  }
}

}  // namespace zarnith
