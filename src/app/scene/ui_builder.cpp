/*
 * Creates the basic interface elements the screens are made of. Rect places a child by its centre
 * relative to the parent's centre, and Image and Label each add one component to such a child.
 * Button builds on Image, for its backdrop and for the optional icon. The returned pointers let
 * callers adjust what the defaults here do not suit, such as wrapping.
 */
#include "app/scene/ui_builder.h"

#include <algorithm>

namespace app {

engine::GameObject* UiBuilder::Rect(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size) {
  engine::GameObject* object = parent->CreateChild(std::move(name));
  object->transform().Place({0.5f, 0.5f}, position, size);
  return object;
}

engine::GameObject* UiBuilder::Stretched(engine::GameObject* parent, std::string name) {
  engine::GameObject* object = parent->CreateChild(std::move(name));
  object->transform().Stretch();
  return object;
}

engine::Image* UiBuilder::Image(engine::GameObject* parent, std::string name, engine::SpritePtr sprite,
                                engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                bool raycastTarget) {
  engine::GameObject* object = Rect(parent, std::move(name), position, size);
  auto* image = object->AddComponent<engine::Image>();
  // Has to come before the sprite is moved away on the next line. A null sprite is accepted and
  // leaves the type at its default.
  if (sprite && sprite->sliced()) image->type = engine::Image::Type::Sliced;
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = raycastTarget;
  return image;
}

engine::Text* UiBuilder::Label(engine::GameObject* parent, std::string name, std::string text, int fontSize,
                               engine::Color color, engine::Vector2 position, engine::Vector2 size,
                               engine::TextAnchor alignment, bool bold) {
  engine::GameObject* object = Rect(parent, std::move(name), position, size);
  auto* label = object->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  label->font.bold = bold;
  label->wrap = false;
  label->bestFit = true;
  // Best fit may shrink the text to half the asked size, rounded down: 76 may go to 38, and 42 to
  // 21.
  label->minSize = fontSize / 2;
  return label;
}

engine::Button* UiBuilder::Button(engine::GameObject* parent, std::string name, engine::SpritePtr backdrop,
                                  engine::Color backdropColor, engine::Vector2 position, engine::Vector2 size,
                                  engine::SpritePtr icon, engine::Color iconColor, std::function<void()> onClick) {
  // The backdrop takes raycasts, since it is the graphic that receives the button's presses.
  engine::Image* image = Image(parent, std::move(name), std::move(backdrop), backdropColor, position, size, true);
  engine::GameObject* object = image->gameObject();
  auto* button = object->AddComponent<engine::Button>();
  button->transition = engine::Button::Transition::ColorTint;
  button->targetGraphic = image;
  if (icon) {
    // Just over half the shorter side, so the icon stays square on a wide button: 520 by 150 gives
    // 82.5.
    const float side = std::min(size.x, size.y) * 0.55f;
    Image(object, "Icon", std::move(icon), iconColor, {0.f, 0.f}, {side, side});
  }
  // An empty function gets no listener, because calling one would throw std::bad_function_call at
  // the first press.
  if (onClick) button->onClick.AddListener([click = std::move(onClick)] { click(); });
  return button;
}

}  // namespace app
