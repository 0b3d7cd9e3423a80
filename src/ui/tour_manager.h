#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/board/game_mode.h"

namespace game {

/// The tutorial tour: one page per mode, shown before the first game of that mode. Closing
/// a page starts a game of the page's mode.
class TourManager : public engine::Component {
 public:
  static inline TourManager* instance = nullptr;

  /// The tour window's root.
  engine::Ref<engine::GameObject> TourUI;
  /// The pages of the plain, timer and bomb modes.
  engine::Ref<engine::GameObject> HexTour;
  engine::Ref<engine::GameObject> TimeTour;
  engine::Ref<engine::GameObject> BombTour;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the tour window to the top of "Canvas" and shows it.
  void UIShow();
  void UIHide();
  /// Shows one page and hides the two others.
  void ShowHexTour();
  void ShowTimeTour();
  void ShowBombTour();
  /// The close controls of the pages: when input is allowed, click and start a game of the
  /// page's mode; in every case hide the tour.
  void HideHexTour();
  void HideTimeTour();
  void HideBombTour();

 private:
  void ShowOnly(engine::GameObject* page);
  void ClosePage(GameMode mode);
};

}  // namespace game
