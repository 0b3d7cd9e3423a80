#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "services/app_button.h"
#include "services/app_info.h"
#include "services/app_parse_manager.h"

namespace game {

/// The cross-promotion row of the settings menu. When it starts it reads the list and
/// builds one button per listed game under `holder`, out of sight; opening the menu moves
/// four of them, picked at random, into the visible row `gamelist`, and closing it puts them
/// back.
class RandomAppsManager : public engine::Component {
 public:
  static inline RandomAppsManager* Instance = nullptr;

  /// The recipe of one icon button (an object carrying `AppButton`).
  engine::Ref<engine::GameObject> buttonTemplate;
  /// Keeps the buttons not on show.
  engine::Ref<engine::GameObject> holder;
  /// The visible row; the buttons on show are its children.
  engine::Ref<engine::GameObject> gamelist;
  /// Shown together with the row.
  engine::Ref<engine::GameObject> help;
  /// How many buttons went to the row; 0 means it is hidden.
  std::int32_t gamelistnum = 0;
  std::vector<engine::Ref<AppButton>> uiList;
  /// The list file's text; none gives an empty list.
  std::optional<std::string> textAsset;
  std::optional<AppParseManager> appsInfo;
  /// When true the row is never shown.
  bool Locked = false;

  void Awake() override;
  void OnDestroy() override;
  /// Reads the list and builds the buttons.
  void Start() override;

  /// The settings menu opened: shows four games when the row is hidden, else hides it.
  void RandomShowCtrl();
  /// Moves one button, picked at random among those in `holder`, into the row.
  void RandomAppsShow();
  /// Puts every button back into `holder` and hides the row's companion.
  void RandomAppsHide();
  /// Moves the holder's child at this index into the row, keeping it where it is on screen.
  void _showIcon(int index);
  /// Builds one button for a listed game under `holder`.
  void CreateAppUI(const AppInfo& info);
};

}  // namespace game
