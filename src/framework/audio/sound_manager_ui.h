#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace zarnith {

/// Binds two volume sliders (0 to 1) to the sound manager when it starts.
class SoundManagerUI : public engine::Component {
 public:
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> effectSlider;

  /// Shows the stored volumes on the sliders, then makes the sliders change them.
  void Start() override;
};

}  // namespace zarnith
