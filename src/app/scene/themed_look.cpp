#include "app/scene/themed_look.h"

#include "ui/theme_manager.h"

namespace app {

void ThemedLook::Add(engine::Graphic* graphic, engine::Color dark, engine::Color light) {
  entries.push_back({graphic, nullptr, dark, light});
  graphic->color = game::ThemeIndex() == 0 ? dark : light;
}

void ThemedLook::Add(engine::Camera* camera, engine::Color dark, engine::Color light) {
  entries.push_back({nullptr, camera, dark, light});
  camera->backgroundColor = game::ThemeIndex() == 0 ? dark : light;
}

void ThemedLook::Apply(bool isDarkTheme) {
  for (const Entry& entry : entries) {
    const engine::Color colour = isDarkTheme ? entry.dark : entry.light;
    if (entry.graphic) entry.graphic->color = colour;
    if (entry.camera) entry.camera->backgroundColor = colour;
  }
}

void ThemedLook::OnEnable() {
  game::ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { Apply(dark); });
}

void ThemedLook::Start() { Apply(game::ThemeIndex() == 0); }

void ThemedLook::OnDisable() { game::ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

}  // namespace app
