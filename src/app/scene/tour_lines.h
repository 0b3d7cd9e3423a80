#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

/// The bulleted lines of a tour page, every line drawn at one size, the largest at which all
/// of them fit, so no line looks smaller than its neighbours. (Which side the bullets sit on
/// follows the canvas's layout direction.)
class TourLines : public engine::Component {
 public:
  struct Line {
    engine::Ref<engine::Image> bullet;
    engine::Ref<engine::Text> text;
  };
  std::vector<Line> lines;
  /// The size each line is written at before the lines agree on one.
  int fontSize = 42;

  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  /// Lays the lines out again when a text or its script changed since the last time.
  void Refresh();

 private:
  void ShareOneSize();

  std::string shown_;
};

}  // namespace app
