#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// Names of the settings menu's and dialogs' own sprites. Icons are white on transparent so
/// the image tint colours them; the switch track is a white pill.
namespace menu_sprites {
inline constexpr const char* kClose = "Menu/Close";
inline constexpr const char* kSpeaker = "Menu/Speaker";
inline constexpr const char* kNote = "Menu/Note";
inline constexpr const char* kContrast = "Menu/Contrast";
inline constexpr const char* kFacebook = "Menu/Facebook";
inline constexpr const char* kTwitter = "Menu/Twitter";
inline constexpr const char* kTiktok = "Menu/Tiktok";
inline constexpr const char* kMoreGames = "Menu/MoreGames";
inline constexpr const char* kStar = "Menu/Star";
inline constexpr const char* kSwitchTrack = "Menu/SwitchTrack";
inline constexpr const char* kKnob = "Menu/Knob";
inline constexpr const char* kDoor = "Menu/Door";
inline constexpr const char* kWarning = "Menu/Warning";
}  // namespace menu_sprites

/// Draws the menu's sprites with the engine's sprite canvas, once per run.
class MenuSprites {
 public:
  /// Registers every menu sprite with the sprite library (drawn on the first call).
  static void Register();
  /// The menu sprite of that name (drawn on first use); null for a name we do not draw.
  [[nodiscard]] static engine::SpritePtr Sprite(const std::string& name);
};

}  // namespace app
