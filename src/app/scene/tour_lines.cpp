#include "app/scene/tour_lines.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/text/text_fitting.h"

namespace app {

void TourLines::Refresh() {
  std::string shown;
  for (const Line& line : lines) {
    if (line.text) shown += line.text->text + '\n' + line.text->font.family;
  }
  if (shown == shown_) return;
  shown_ = std::move(shown);
  ShareOneSize();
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
