/*
 * Shows one short message at a time on top of the screen. The static functions change the state of
 * the single instance, and LateUpdate turns that state into a drawn or hidden box each frame. A
 * new message replaces the current one; nothing is queued. A delayed callback ends the message,
 * and a scene change hides it through Dispose.
 */
#include "framework/ui/toast.h"

#include "engine/platform/application.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
// The key of the toast's subscription to scene changes.
const int kSceneChangedSubscription = 0;
}  // namespace

void Toast::Awake() {
  show = false;
  text.clear();
  Zarnith::onSceneChanged.Add(&kSceneChangedSubscription, [] { Dispose(); });
}

void Toast::OnDestroy() {
  // All instances share one key, so a surplus instance being destroyed must not remove the
  // subscription the live one relies on.
  if (_instance.get() == this || !_instance) Zarnith::onSceneChanged.Remove(&kSceneChangedSubscription);
}

void Toast::MakeText(const std::string& text) { MakeText(text, LENGHT_SHORT, Position::BottomCenter); }

void Toast::MakeText(const std::string& text, float duration) { MakeText(text, duration, Position::BottomCenter); }

void Toast::MakeText(const std::string& text, Position position) { MakeText(text, LENGHT_SHORT, position); }

void Toast::MakeText(const std::string& text, float duration, Position position) {
  Toast* toast = Instance();
  if (!toast) return;
  toast->text = text;
  toast->_Position = position;
  toast->show = true;
  // The callback runs after the delay, when the toast may be gone, so it holds a reference to look
  // up instead of a plain pointer.
  const engine::Ref<Toast> ref(toast);
  Zarnith::After(duration, [ref] {
    if (Toast* current = ref.get()) {
      current->show = false;
      current->text.clear();
    }
  });
}

void Toast::Dispose() {
  if (Toast* toast = Instance()) toast->show = false;
}

bool Toast::IsVisible() {
  const Toast* toast = Instance();
  return toast && toast->show;
}

const BoxStyle* Toast::Style() {
  const Toast* toast = Instance();
  // Points into the instance, so it must not be kept beyond the toast's life. It is null until
  // SetStyle is called or a first toast is drawn.
  return toast && toast->style ? &*toast->style : nullptr;
}

void Toast::SetStyle(const BoxStyle& value) {
  if (Toast* toast = Instance()) toast->style = value;
}

BoxStyle Toast::ToastStyle() {
  // Background and padding stay those of the default box.
  BoxStyle made = BoxStyle::DefaultBox();
  made.fontStyle = BoxStyle::FontStyle::Normal;
  made.fontSize = 18;
  made.alignment = engine::TextAnchor::MiddleCenter;
  made.border = {6, 6, 6, 6};
  made.textColor = engine::Color::white();
  return made;
}

// Returns the box's top-left corner, with y running down. A 200 x 40 box at BottomCenter on 800 x
// 600 goes to (300, 560).
engine::Vector2 Toast::Place(Position where, int screenWidth, int screenHeight, float w, float h) {
  const auto W = static_cast<float>(screenWidth);
  const auto H = static_cast<float>(screenHeight);
  const auto halfW = static_cast<float>(screenWidth / 2);
  const auto halfH = static_cast<float>(screenHeight / 2);
  switch (where) {
    case Position::TopLeft: return {0.f, 0.f};
    case Position::TopRight: return {W - w, 0.f};
    case Position::TopCenter: return {halfW - w / 2, 0.f};
    case Position::BottomLeft: return {0.f, H - h};
    case Position::BottomRight: return {W - w, H - h};
    case Position::BottomCenter: return {halfW - w / 2, H - h};
    case Position::Center: return {halfW - w / 2, halfH - h / 2};
    case Position::CenterLeft: return {0.f, halfH - h / 2};
    case Position::CenterRight: return {W - w, halfH - h / 2};
  }
  // Reached just for a value outside the enumeration.
  return {0.f, 0.f};
}

void Toast::LateUpdate() {
  if (!show) {
    box_.Hide();
    return;
  }
  // Filled in at the first drawing, so a style set earlier through SetStyle is kept.
  if (!style) style = ToastStyle();
  const engine::Vector2 size = style->CalcSize(text);
  position = {0.f, 0.f, size.x, size.y};
  position.y -= 5.f;
  position.height += 5.f;
  // Uses the enlarged height, so a toast at the bottom still ends at the screen's edge: a measured
  // 120 x 28 becomes 120 x 33 and lands at (340, 567) on 800 x 600.
  const engine::Vector2 corner =
      Place(_Position, engine::Screen::width(), engine::Screen::height(), position.width, position.height);
  position.x = corner.x;
  position.y = corner.y;
  box_.Draw(position, text, *style);
}

}  // namespace zarnith
