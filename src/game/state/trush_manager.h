#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/board/board_views.h"

namespace game {

/// The trash: counts thrown pieces (0, 5, 10), shows the count on its gauge and chooses the
/// button's look. A throw is accepted while the count is at most 9.
class TrushManager : public engine::Component {
 public:
  static inline TrushManager* instance = nullptr;

  /// The gauge; its value is `trashNum` / 10.
  engine::Ref<engine::Slider> trash;
  /// The board position's trash count.
  BoardCount trashNum{&rules::Position::trash};
  /// The button's normal picture and the one offering a rewarded advertisement.
  engine::Ref<engine::GameObject> trashImg;
  engine::Ref<engine::GameObject> trashvideoImg;
  /// The tinted part of the button.
  engine::Ref<engine::Image> colorImage;
  engine::Color colorBlue{0.2f, 0.5f, 1.f, 1.f};
  engine::Color colorRed{0.9f, 0.25f, 0.25f, 1.f};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Records one throw: the count grows by 5, in the document and on the gauge.
  void DrapTrash();
  /// Shows `Num` on the gauge and updates the button's look.
  void SetSlider(std::int32_t Num);
  /// The button: with a full gauge, asks for a rewarded advertisement.
  void TrashClear();
  /// Chooses the button's look.
  void Aniplay();
  /// A watched reward: the count is 0 again, in the document and on the gauge.
  void EmptyAfterReward();

 private:
  engine::ListenerId rewardListener_ = 0;
};

}  // namespace game
