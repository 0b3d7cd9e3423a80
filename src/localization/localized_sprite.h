#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace omu {

/// Which kind of picture a localized sprite component fills.
enum class SpriteComponentType : std::int32_t {
  /// An interface image (`engine::Image`).
  Image = 0,
  /// A sprite drawn in the scene. Our engine draws pictures only on the interface canvas and
  /// has no scene sprite drawer, so a component of this kind always finds none and stays
  /// inactive (logged).
  SpriteRenderer = 1,
};

/// Shows the current language's sprite for `key` on the image of its object, and again
/// after every language change. It registers itself at its start; a key without a sprite
/// leaves the image without one. Main thread only.
class LocalizedSprite : public engine::Component {
 public:
  SpriteComponentType type = SpriteComponentType::Image;
  /// A sprite key of `R3::sprites` ("LocalizedSprite").
  std::string key;
  /// The image, found on the object at start.
  engine::Ref<engine::Image> image;

  /// Every registered sprite component, in registration order; none before the first.
  static inline std::optional<std::vector<engine::Ref<LocalizedSprite>>> LocalizedSprites;

  /// Finds the image (logged, and never registered, when there is none), shows the sprite as
  /// soon as the manager has a language, and registers.
  void Start() override;

  /// Sets the image's sprite to the current language's sprite for `key`.
  void _OnLanguageChanged();
  /// `_OnLanguageChanged` of every registered component; nothing before the first one.
  static void OnLanguageChanged();
};

}  // namespace omu
