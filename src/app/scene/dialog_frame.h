#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/window_anime_manager.h"

namespace app {

class ThemedLook;

/// The parts of a pop-up window as `DialogFrame::Build` makes them.
struct DialogParts {
  /// The window's object, a child of "Canvas", carrying the window animation.
  engine::GameObject* root = nullptr;
  /// The window's root, hidden until the window is shown.
  engine::GameObject* mainUI = nullptr;
  /// The full-screen dimmer; it takes the pointer, so nothing under the window is played.
  engine::Image* dimmer = nullptr;
  /// The panel that slides in and out.
  engine::GameObject* panel = nullptr;
  game::WindowAnimeManager* anime = nullptr;
};

/// The common frame of our pop-up windows and the controls they share, in the themes'
/// colours.
class DialogFrame {
 public:
  /// A window named `name` under `canvas`: dimmer, panel of `panelSize` at `panelCentre`,
  /// hidden, with its window animation wired.
  static DialogParts Build(engine::GameObject* canvas, const std::string& name, engine::Vector2 panelSize,
                           ThemedLook& look, engine::Vector2 panelCentre = {0.f, 0.f});
  // Labels take localization keys and follow the player's language.

  /// A bold title across the panel.
  static engine::Text* Title(engine::GameObject* panel, const std::string& key, float y, ThemedLook& look);
  /// A wrapped message across the panel.
  static engine::Text* Message(engine::GameObject* panel, const std::string& key, float y, float height,
                               ThemedLook& look);
  /// A pill button with a label; `primary` ones are in the accent colour, the others in the
  /// muted plate colour.
  static engine::Button* TextButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                                    engine::Vector2 position, engine::Vector2 size, bool primary, ThemedLook& look,
                                    std::function<void()> onClick);
  /// A round close button (a cross) of 96 units.
  static engine::Button* CloseButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                     ThemedLook& look, std::function<void()> onClick);
  /// An icon in a tinted disc, for the head of a dialog.
  static engine::Image* Badge(engine::GameObject* panel, const std::string& iconName, engine::Color colour, float y);
};

}  // namespace app
