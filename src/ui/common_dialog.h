#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

/// A generic message dialog. Its buttons pass the input gate and click; what they open or
/// close beyond that is wired to the controls in the scene.
class CommonDialog : public engine::Component {
 public:
  /// The message, authored in the scene.
  engine::Ref<engine::Text> MessageText;

  void OnOkButtonPressed();
  void OnCloseButtonPressed();
};

}  // namespace game
