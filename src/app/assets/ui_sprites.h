#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// The interface's sprites, drawn by our own code in white and greys so that one sprite
/// serves every theme through the image tint. Panels and buttons carry nine-slice borders.
class UiSprites {
 public:
  /// A rounded rectangle (radius 32 px) for panels and dialogs; nine-sliced.
  [[nodiscard]] static engine::SpritePtr Panel(const std::string& name);
  /// A pressable pill: a lit top face over a darker lip; nine-sliced.
  [[nodiscard]] static engine::SpritePtr Button(const std::string& name);
  /// A disc for round icon buttons.
  [[nodiscard]] static engine::SpritePtr Circle(const std::string& name);
  /// Icons on a 96 px square, white strokes on transparent.
  [[nodiscard]] static engine::SpritePtr TrashIcon(const std::string& name);
  [[nodiscard]] static engine::SpritePtr UndoIcon(const std::string& name);
  [[nodiscard]] static engine::SpritePtr GearIcon(const std::string& name);
  [[nodiscard]] static engine::SpritePtr CrownIcon(const std::string& name);
  [[nodiscard]] static engine::SpritePtr HomeIcon(const std::string& name);
  [[nodiscard]] static engine::SpritePtr RestartIcon(const std::string& name);
};

}  // namespace app
