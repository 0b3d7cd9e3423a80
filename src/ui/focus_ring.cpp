#include "ui/focus_ring.h"

#include <algorithm>

#include "engine/core/hierarchy_version.h"
#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "game/board/game_play.h"
#include "ui/keyboard_play.h"
#include "ui/pause_overlay.h"
#include "ui/play_keys.h"
#include "ui/screen_controls.h"

namespace game {
namespace {
constexpr float kRingMargin = 18.f;
}  // namespace

void KeyDefault::OnEnable() { FocusRing::MainActionsChanged(); }
void KeyDefault::OnDisable() { FocusRing::MainActionsChanged(); }

void FocusRing::Awake() { instance = this; }

void FocusRing::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Hide leaves focused_ set, so the ring's own visibility decides; a ring under a closed screen
// counts as hidden too.
engine::GameObject* FocusRing::focused() const {
  engine::GameObject* ring = ring_.get();
  return ring && ring->activeInHierarchy() ? focused_.get() : nullptr;
}

void FocusRing::NoteInputDevice() {
  for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
    if (e.phase == engine::PointerEvent::Phase::Down) keysInUse_ = false;
  }
  if (engine::Input::AnyKeyDown()) keysInUse_ = true;
}

void FocusRing::FocusMainAction() {
  mainActionsChanged_ = false;
  const ScreenControls front = FrontScreenControls();
  for (engine::GameObject* control : front.controls) {
    if (!control->GetComponent<KeyDefault>()) continue;
    if (!front.screens.empty()) frontScreen_ = front.screens.front();
    Show(control);
    return;
  }
}

void FocusRing::LeaveCoveredControl() {
  // Only a change to the hierarchy can bring a screen over the control, so a frame without
  // one walks no screen.
  const std::uint64_t hierarchy = engine::HierarchyVersion::now();
  if (!focused() || hierarchy == frontCheckedAt_) return;
  frontCheckedAt_ = hierarchy;
  const ScreenControls front = FrontScreenControls();
  if (std::find(front.controls.begin(), front.controls.end(), focused_.get()) != front.controls.end()) return;
  // A screen came over the one the ring was on: a ring behind it would promise a press
  // that the keys no longer reach there.
  Hide();
  focused_ = nullptr;
  if (keysInUse_) FocusMainAction();
}

void FocusRing::Update() {
  using namespace play_keys;
  NoteInputDevice();
  LeaveCoveredControl();
  const KeyboardPlay* player = KeyboardPlay::instance;
  if (!keysInUse_) {
    mainActionsChanged_ = false;  // opened by the pointer: the keys find their own way in
  } else if (mainActionsChanged_ && !(player && player->HoldsPiece())) {
    FocusMainAction();
  }
  const bool shiftTab = Down(kFocusPrevious);
  const bool tab = Down(kFocusNext) && !shiftTab;
  const bool back = Down(kLeft) || Down(kUp);
  const bool forth = Down(kRight) || Down(kDown);
  const bool press = Down(kConfirm);
  const KeyboardPlay* keys = KeyboardPlay::instance;
  if (PauseOverlay::ClaimsKeys()) return;  // any key only ends the pause
  if (keys && keys->HoldsPiece()) {
    // A piece in hand owns the arrows and Return; the ring steps aside.
    if (focused()) Hide();
    return;
  }
  if (!tab && !shiftTab && !back && !forth && !press) return;
  if (keys && keys->ActedThisFrame()) return;

  const ScreenControls front = FrontScreenControls();
  if (front.controls.empty()) return Hide();
  const GamePlay* controller = GamePlay::instance;
  const bool onGameScreen = controller && front.Shows(controller->gameObject());
  // On the game screen the ring appears with Tab only; elsewhere any of the keys shows it.
  if (onGameScreen && !focused() && !tab && !shiftTab) return;
  if (!front.screens.empty() && frontScreen_.get() != front.screens.front()) {
    frontScreen_ = front.screens.front();
    focused_ = nullptr;
  }
  const auto at = std::find(front.controls.begin(), front.controls.end(), focused_.get());
  if (!focused() || at == front.controls.end()) {
    // The first key only shows where the focus is.
    if (press) return;
    Show(shiftTab ? front.controls.back() : front.controls.front());
    return;
  }
  if (press) {
    PressControl(*at);
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(front.controls.size());
  const std::ptrdiff_t step = (shiftTab || back) ? -1 : 1;
  const std::ptrdiff_t index = ((at - front.controls.begin()) + step + count) % count;
  Show(front.controls[static_cast<std::size_t>(index)]);
}

void FocusRing::Show(engine::GameObject* control) {
  focused_ = control;
  if (!control) return Hide();
  engine::GameObject* ring = ring_.get();
  // The ring is a child of its control and is destroyed with it; ring_ then reads null and a new
  // ring is built here.
  if (!ring) {
    auto object = std::make_unique<engine::GameObject>("FocusRing", true);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = ringSprite;
    image->color = ringColor;
    image->raycastTarget = false;
    image->type = engine::Image::Type::Sliced;
    ring = control->AddChild(std::move(object));
    ring_ = ring;
  }
  ring->SetParent(control, false);
  ring->SetAsLastSibling();
  ring->transform().Stretch(-kRingMargin);
  ring->SetActive(true);
}

void FocusRing::Hide() {
  if (engine::GameObject* ring = ring_.get()) ring->SetActive(false);
}

}  // namespace game
