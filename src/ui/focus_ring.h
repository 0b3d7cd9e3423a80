#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

/// The keyboard and gamepad focus over the buttons, switches and language buttons of the
/// screens in front: Tab / Shift+Tab and the arrows (d-pad) move a visible ring, Return or
/// space (A) press what it surrounds. On the game screen the arrows and Return belong to a
/// held piece; the ring takes them only when no piece is held.
class FocusRing : public engine::Component {
 public:
  static inline FocusRing* instance = nullptr;

  engine::SpritePtr ringSprite;
  engine::Color ringColor = engine::Color::white();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// The control the ring surrounds, or null while the ring is hidden.
  [[nodiscard]] engine::GameObject* focused() const;

 private:
  void Show(engine::GameObject* control);
  void Hide();

  engine::Ref<engine::GameObject> focused_;
  engine::Ref<engine::GameObject> ring_;
  engine::Ref<engine::GameObject> frontScreen_;
};

}  // namespace game
