/*
 * Keeps a tour page's lines mirrored for the reading direction and equal in size. Refresh runs on
 * enable and every late frame, but does its work only when the texts or font families differ from
 * those last seen. It then mirrors if the direction turned, and afterwards measures one common
 * size.
 */
#include "app/scene/tour_lines.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/text/text_fitting.h"

namespace app {
namespace {

// Anchors count three columns to a row, so only the column is swapped: 0 becomes 2, 1 stays, 5
// becomes 3. Applying it twice gives the first anchor back.
engine::TextAnchor Mirrored(engine::TextAnchor anchor) {
  const int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
  return static_cast<engine::TextAnchor>(row * 3 + (2 - column));
}

void FlipX(engine::GameObject* object) {
  engine::Transform& transform = object->transform();
  engine::Vector2 at = transform.anchoredPosition();
  at.x = -at.x;
  transform.SetAnchoredPosition(at);
}

}  // namespace

void TourLines::Refresh() {
  std::string shown;
  bool rightToLeft = false;
  for (const Line& line : lines) {
    if (!line.text) continue;
    shown += line.text->text + '\n' + line.text->font.family;
    rightToLeft = rightToLeft || line.text->font.direction == engine::TextDirection::RightToLeft;
  }
  if (shown == shown_) return;
  shown_ = std::move(shown);
  if (rightToLeft != rightToLeft_) Mirror(rightToLeft);
  ShareOneSize();
}

// Flips relative to the present state, so it must run only when the direction really changes; a
// second run would undo the first.
void TourLines::Mirror(bool rightToLeft) {
  rightToLeft_ = rightToLeft;
  for (const Line& line : lines) {
    if (line.bullet) FlipX(line.bullet->gameObject());
    if (!line.text) continue;
    FlipX(line.text->gameObject());
    line.text->alignment = Mirrored(line.text->alignment);
  }
}

void TourLines::ShareOneSize() {
  // Canvas units: at the sizes the screen is drawn at, each line still fits by its own best fit.
  int shared = fontSize;
  for (const Line& line : lines) {
    if (!line.text || line.text->text.empty()) continue;
    // Back to the full size before measuring, or the last shared size would cap this one and the
    // lines could never grow again.
    line.text->fontSize = fontSize;
    shared = std::min(shared, engine::FitLabel(*line.text, 1.f).pixelSize);
  }
  for (const Line& line : lines) {
    if (line.text) line.text->fontSize = shared;
  }
}

}  // namespace app
