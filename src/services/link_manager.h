#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

/// The small dialog of a cross-promoted game: its icon and a button that opens its store
/// page. It slides in and out with the window animation on its object.
class LinkManager : public engine::Component {
 public:
  static inline LinkManager* instance = nullptr;

  /// The dialog's picture of the game.
  engine::Ref<engine::Image> iconimg;
  /// The game's name under its picture, so the player knows which game the button opens.
  engine::Ref<engine::Text> nameText;
  /// The dialog's content.
  engine::Ref<engine::GameObject> UI;
  /// The address the open button hands to the system.
  std::string Address;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the dialog to the top of "Canvas", shows it and slides it in.
  void UIShow();
  /// Slides the dialog out; bound to its close control.
  void UIHide();
  /// Opens `Address` with the system's link handler (http and https only); bound to the
  /// open button.
  void OpenLink();
  /// Shows this picture as the dialog's icon; none hides the icon.
  void SetImg(const engine::SpritePtr& img);
  /// Shows the game's name.
  void SetName(const std::string& name);
  /// Sets `Address` to the address of this platform: the Android one.
  void SetLink(const std::string& androidAddress, const std::string& iosAddress);
};

}  // namespace game
