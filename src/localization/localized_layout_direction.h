#pragma once

#include "engine/core/component.h"
#include "localization/language.h"

namespace omu {

/// The one switch between left-to-right and right-to-left layout: it lays its object (the
/// canvas) out in the current language's writing direction, and follows every language
/// change, so every screen below mirrors at once. Main thread only.
class LocalizedLayoutDirection : public engine::Component {
 public:
  /// Takes the direction as soon as the manager has a language and follows every change.
  void Start() override;
  void OnDestroy() override;

  /// Lays the object out in the current language's direction.
  void _OnLanguageChanged();

  /// Whether `language` is written right to left (the direction its font is shaped in).
  [[nodiscard]] static bool WritesRightToLeft(Language language);

 private:
  bool subscribed_ = false;
};

}  // namespace omu
