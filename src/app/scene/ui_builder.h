#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

/// Small helpers that keep the screen builders readable: each makes one interface object
/// under `parent`, anchored at the parent's centre unless the rectangle is stretched.
class UiBuilder {
 public:
  /// An empty interface object at `position` (from the parent's centre) of `size`.
  static engine::GameObject* Rect(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size);
  /// An object stretched over its whole parent.
  static engine::GameObject* Stretched(engine::GameObject* parent, std::string name);
  /// An image on a new object. Images take no pointer hits unless asked to.
  static engine::Image* Image(engine::GameObject* parent, std::string name, engine::SpritePtr sprite,
                              engine::Color color, engine::Vector2 position, engine::Vector2 size,
                              bool raycastTarget = false);
  /// A text label on a new object, in the game's rounded sans face.
  static engine::Text* Label(engine::GameObject* parent, std::string name, std::string text, int fontSize,
                             engine::Color color, engine::Vector2 position, engine::Vector2 size,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
  /// A button: a backdrop image taking the hits, an optional icon over it, and `onClick`.
  static engine::Button* Button(engine::GameObject* parent, std::string name, engine::SpritePtr backdrop,
                                engine::Color backdropColor, engine::Vector2 position, engine::Vector2 size,
                                engine::SpritePtr icon, engine::Color iconColor, std::function<void()> onClick);
};

}  // namespace app
