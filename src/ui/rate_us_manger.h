#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/review_service.h"

namespace game {

/// The rating prompt: the game's own dialog with a button to the store page, shown on
/// request, and once every six launches by itself either that dialog (with the never-ask
/// button) or the store's in-app review. "ShowRate" counts the launches, "AutoShowRate" 1
/// ends the automatic prompt for good, "InAppRate" remembers whether the in-app review could
/// be launched.
class RateUsManger : public engine::Component {
 public:
  RateUsManger();

  static inline RateUsManger* instance = nullptr;

  /// The dialog's content.
  engine::Ref<engine::GameObject> RateUI;
  engine::Ref<engine::GameObject> NeverBtn;
  engine::Ref<engine::GameObject> CloseBtn;
  /// The game's store page.
  std::string Link;
  /// The store's in-app review; the desktop stand-in unless another is given.
  std::unique_ptr<ReviewService> reviewService;

  void Awake() override;
  void OnDestroy() override;
  /// Closes the dialog, so it never shows at launch.
  void Start() override;

  /// The automatic prompt of a launch (the resume check calls it once).
  void RateUIAutoShow();
  /// Raises the dialog to the top of "Canvas", shows it with its close button and slides
  /// it in; the counters are left alone.
  void RateUIShow();
  /// Hides the never-ask button and slides the dialog out.
  void RateUIHide();
  /// Never prompts automatically again, and closes.
  void NeverShow();
  /// Opens the store page and never prompts automatically again; the dialog stays.
  void OpenUrl();
  /// Starts the in-app review routine.
  void OpenReview();
  /// Asks the store for a review flow and launches it; a refused request falls back to the
  /// own dialog with the never-ask button.
  engine::Routine IE_Review();
};

}  // namespace game
