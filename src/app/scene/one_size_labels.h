#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace app {

/// The labels of one list (the rows of a menu, the lines of a tour page) drawn at one size:
/// the largest at which every one of them fits its box, so no row looks smaller than its
/// neighbours. It looks again while its object is shown and a text or a face changes (a
/// language change), and rests in between.
class OneSizeLabels : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> labels;
  /// The size each label is written at before the labels agree on one.
  int fontSize = 42;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  /// Agrees on one size again if a text or a face changed since the last time.
  void Refresh();

 private:
  void ShareOneSize();

  std::string shown_;
  // Frames the texts have stayed as they are: labels just shown take their texts at their
  // start, a frame or two late, so the list rests only once they have settled.
  int settledFrames_ = 0;
};

/// Makes the labels one list: a `OneSizeLabels` on `owner` writing them at `fontSize`.
OneSizeLabels* ShareOneSize(engine::GameObject* owner, const std::vector<engine::Text*>& labels, int fontSize);

}  // namespace app
