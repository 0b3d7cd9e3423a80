#include "app/shell_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace app {

void BuildShellScene(engine::Scene& scene, const CommandLine&) {
  auto* camera = scene.CreateRoot("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::FromBytes(18, 22, 34);
  scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
  auto canvas = std::make_unique<engine::GameObject>("Canvas", true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  scene.AddRoot(std::move(canvas));
}

void RegisterScriptWords(ScriptGrammar&) {}

void RegisterScriptHandlers(ScriptRunner&) {}

}  // namespace app
