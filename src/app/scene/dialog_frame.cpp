/*
 * Assembles a pop-up window as a small object tree and fills it with controls that carry a colour
 * for both themes. Build comes first: its panel is the parent the other methods draw on, and Title
 * and Message derive their widths from that panel's size. Controls are created in the dark theme's
 * colours, then handed to the ThemedLook with their dark and light values, so a colour that is not
 * registered there stays as it was built. Visible text comes from localization keys, so labels
 * start out empty and Localize ties them to their key.
 */
#include "app/scene/dialog_frame.h"

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/assets/menu_sprites.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

}  // namespace

// Two nested objects are needed because the root stays active and carries the animation component,
// while MainUI beneath it is what gets hidden.
DialogParts DialogFrame::Build(engine::GameObject* canvas, const std::string& name, Vector2 panelSize, ThemedLook& look,
                               Vector2 panelCentre) {
  DialogParts parts;
  parts.root = UiBuilder::Stretched(canvas, name);
  parts.mainUI = UiBuilder::Stretched(parts.root, "MainUI");
  // Black in both themes: the window animation fades its alpha from 0 to 0.7.
  parts.dimmer =
      UiBuilder::Image(parts.mainUI, "MainUIBG", nullptr, {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, true);
  // The image is created with zero size, so its full-screen extent comes from this call.
  parts.dimmer->gameObject()->transform().Stretch();
  engine::Image* panel = UiBuilder::Image(parts.mainUI, "WindowUI", GameAssets::Sprite(names::kPanel), Dark().panel,
                                          panelCentre, panelSize);
  // The dark colour is repeated here as the first of the pair; it has to match the one the image
  // was built with.
  look.Add(panel, Dark().panel, Light().panel);
  // The panel takes the pointer too, so a tap on it does not reach the dimmer's binding.
  panel->raycastTarget = true;
  parts.panel = panel->gameObject();

  parts.anime = parts.root->AddComponent<game::WindowAnimeManager>();
  parts.anime->MainUIBG = parts.dimmer;
  parts.anime->MainUI = parts.mainUI;
  parts.anime->WindowUI = parts.panel;
  // A window closed before it was ever shown goes back here, not to the canvas centre.
  parts.anime->initPos = parts.panel->transform().anchoredPosition3D();
  // Hidden last, once the animation's references and the panel's resting position have been
  // recorded.
  parts.mainUI->SetActive(false);
  return parts;
}

engine::Text* DialogFrame::Title(engine::GameObject* panel, const std::string& key, float y, ThemedLook& look) {
  // Clear of the close button in the top corner.
  const float width = panel->transform().sizeDelta.x - 260.f;
  // The label is centred, so the width cut is shared by both sides: a 900-unit panel gives 640
  // units of title and leaves 130 free left and right.
  engine::Text* title = UiBuilder::Label(panel, "Title", "", 64, Dark().text, {0.f, y}, {width, 136.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, key);
  look.Add(title, Dark().text, Light().text);
  return title;
}

engine::Text* DialogFrame::Message(engine::GameObject* panel, const std::string& key, float y, float height,
                                   ThemedLook& look) {
  // Leaves a margin of 60 units on either side, so a 900-unit panel gives a line width of 780.
  const float width = panel->transform().sizeDelta.x - 120.f;
  engine::Text* message = UiBuilder::Label(panel, "Message", "", 44, Dark().textMuted, {0.f, y}, {width, height});
  Localize(message, key);
  message->wrap = true;
  message->lineSpacing = 1.15f;
  look.Add(message, Dark().textMuted, Light().textMuted);
  return message;
}

engine::Button* DialogFrame::TextButton(engine::GameObject* parent, const std::string& name,
                                        const std::string& labelKey, Vector2 position, Vector2 size, bool primary,
                                        ThemedLook& look, std::function<void()> onClick) {
  engine::Button* button =
      UiBuilder::Button(parent, name, GameAssets::Sprite(names::kButton), primary ? Dark().accent : Dark().emptyCell,
                        position, size, nullptr, Color::white(), std::move(onClick));
  // Both branches repeat the choice made for the initial colour above; change the two together.
  if (primary) {
    look.Add(button->targetGraphic.get(), Dark().accent, Light().accent);
  } else {
    look.Add(button->targetGraphic.get(), Dark().emptyCell, Light().emptyCell);
  }
  // The text box is 40 units narrower and 20 lower than the button, so a 440 × 120 button leaves
  // 400 × 100 for its label.
  engine::Text* text = UiBuilder::Label(button->gameObject(), "Label", "", 46, Color::white(), {0.f, 4.f},
                                        size - Vector2{40.f, 20.f}, engine::TextAnchor::MiddleCenter, true);
  Localize(text, labelKey);
  // A primary label is left out of the look and keeps its white on the accent colour in both
  // themes.
  if (!primary) look.Add(text, Dark().text, Light().text);
  return button;
}

engine::Button* DialogFrame::CloseButton(engine::GameObject* parent, const std::string& name, Vector2 position,
                                         ThemedLook& look, std::function<void()> onClick) {
  engine::Button* button =
      UiBuilder::Button(parent, name, GameAssets::Sprite(names::kCircle), Dark().emptyCell, position, {96.f, 96.f},
                        MenuSprites::Sprite(menu_sprites::kClose), Dark().text, std::move(onClick));
  look.Add(button->targetGraphic.get(), Dark().emptyCell, Light().emptyCell);
  // The icon is looked up by the child name "Icon" and used at once, so the button must have been
  // built with such a child.
  look.Add(button->gameObject()->Find("Icon")->GetComponent<engine::Image>(), Dark().text, Light().text);
  return button;
}

// Takes no ThemedLook: the disc keeps the caller's colour and the icon its white, whatever the
// theme.
engine::Image* DialogFrame::Badge(engine::GameObject* panel, const std::string& iconName, Color colour, float y) {
  engine::Image* disc =
      UiBuilder::Image(panel, "Badge", GameAssets::Sprite(names::kCircle), colour, {0.f, y}, {150.f, 150.f});
  UiBuilder::Image(disc->gameObject(), "Icon", MenuSprites::Sprite(iconName), Color::white(), {0.f, 0.f}, {92.f, 92.f});
  return disc;
}

}  // namespace app
