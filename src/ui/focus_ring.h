#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

/// Marks a dialog's main action (Play, Retry, OK): a dialog that comes to the front while
/// the player is on the keyboard or a gamepad opens with the focus ring on it.
class KeyDefault : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// The keyboard and gamepad focus over the buttons, switches and language buttons of the
/// screens in front: Tab / Shift+Tab and the arrows (d-pad) move a visible ring, Return or
/// space (A) press what it surrounds. On the game screen the arrows and Return belong to a
/// held piece; the ring takes them only when no piece is held. While the keys are in use
/// (a key went down since the last pointer press), a dialog that comes to the front gets
/// the ring on its main action.
class FocusRing : public engine::Component {
 public:
  static inline FocusRing* instance = nullptr;
  /// A main action was shown or hidden: the front may have another one now.
  static void MainActionsChanged() { mainActionsChanged_ = true; }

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
  // Follows which of the pointer and the keys was used last.
  void NoteInputDevice();
  // The ring on the main action of the front, when it has one.
  void FocusMainAction();
  // Takes the ring off a control that a screen in front now covers.
  void LeaveCoveredControl();

  static inline bool mainActionsChanged_ = false;
  bool keysInUse_ = false;
  // The hierarchy as it was when the ring last checked its control was in front.
  std::uint64_t frontCheckedAt_ = 0;

  engine::Ref<engine::GameObject> focused_;
  engine::Ref<engine::GameObject> ring_;
  engine::Ref<engine::GameObject> frontScreen_;
};

}  // namespace game
