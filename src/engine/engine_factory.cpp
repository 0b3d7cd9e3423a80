/*
 * Builds an engine from a config: it chooses the headless or the window backend, gives the engine
 * ownership of it and adds the modules in the order they take their turn in a frame.
 */
#include "engine/engine_factory.h"

#include "engine/audio/audio_module.h"
#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl_backend.h"
#include "engine/render/render_module.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/event_system_module.h"

namespace engine {

std::unique_ptr<Engine> CreateEngine(const EngineConfig& config, std::string* failure) {
  std::unique_ptr<Backend> backend =
      config.headless ? MakeHeadlessBackend(config.size)
                      : MakeSdlBackend(config.windowTitle, config.size, config.softwareRenderer, failure);
  // Checked before the engine is built, which needs a backend; the headless choice never writes to
  // `failure`.
  if (!backend) return nullptr;
  auto engine = std::make_unique<Engine>(std::move(backend), config.seed);
  engine->AddModule(std::make_unique<EventSystemModule>());
  engine->AddModule(std::make_unique<TweenModule>());
  engine->AddModule(std::make_unique<AudioModule>(AudioModule::Options{.startSilent = config.silentAudio}));
  if (config.render) engine->AddModule(std::make_unique<RenderModule>());
  return engine;
}

}  // namespace engine
