/*
 * Gives a graphic or a camera its colour for the current theme, then attaches the handler that
 * keeps it in step with later changes. Both overloads treat theme index 0 as dark and every other
 * index as light, as ThemePalette::ForTheme does. Call them once per element, since each call adds
 * another handler.
 */
#include "app/scene/themed_look.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/theme_camera_handler.h"
#include "ui/theme_manager.h"
#include "ui/theme_sprite_handler.h"
#include "ui/theme_text_handler.h"

namespace app {

void ThemedLook::Add(engine::Graphic* graphic, engine::Color dark, engine::Color light) {
  graphic->color = game::ThemeIndex() == 0 ? dark : light;
  engine::GameObject* object = graphic->gameObject();
  if (dynamic_cast<engine::Text*>(graphic)) {
    object->AddComponent<game::ThemeTextHandler>(game::ThemeColorList{dark, light});
  } else if (dynamic_cast<engine::Image*>(graphic)) {
    object->AddComponent<game::ThemeSpriteHandler>(game::ThemeColorList{dark, light});
  } else {
    // Such a graphic keeps the colour set above, but with no handler attached it will not follow a
    // theme change.
    engine::LogError("app", "{} has a graphic no themed handler colours", object->name);
  }
}

void ThemedLook::Add(engine::Camera* camera, engine::Color dark, engine::Color light) {
  camera->backgroundColor = game::ThemeIndex() == 0 ? dark : light;
  camera->gameObject()->AddComponent<game::ThemeCameraHandler>(game::ThemeColorList{dark, light});
}

}  // namespace app
