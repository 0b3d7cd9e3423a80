#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace omu {

/// For a label whose text the game writes itself from the tables (the best score, the
/// game-over reason): the label keeps the current language's font, so what is written into
/// it is drawn in the right script and direction. The text is never touched. Main thread
/// only.
class LocalizedFont : public engine::Component {
 public:
  /// The label, found on the object at start.
  engine::Ref<engine::Text> label;

  /// Finds the label (logged, and inactive, when there is none), takes the font as soon as
  /// the manager has a language and follows every change after.
  void Start() override;
  void OnDestroy() override;

  /// Gives the label the current language's font.
  void _OnLanguageChanged();

 private:
  bool subscribed_ = false;
};

}  // namespace omu
