#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/app_info.h"
#include "services/link_manager.h"

namespace game {

/// One icon button of the cross-promotion row: the game's icon and name; a tap, through the
/// input gate, opens the link dialog for the game.
class AppButton : public engine::Component {
 public:
  /// The link dialog, found when the button starts.
  engine::Ref<LinkManager> LM;
  /// The icon.
  engine::Ref<engine::Image> img;
  /// The name under the icon.
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Button> btn;
  AppInfo _info;

  /// Takes the link dialog and listens to the button.
  void Start() override;

  /// Shows the game's name and icon; a missing icon sprite leaves the name alone.
  void SetInfo(const AppInfo& info);
  /// Opens the link dialog with this game's address and icon.
  void OpenLinkNotice();
};

}  // namespace game
