#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace omu {

/// Which kind of text a localized text component fills.
enum class TextComponentType : std::int32_t {
  /// An interface label (`engine::Text`).
  Text = 0,
  /// A text mesh drawn in the scene. Our engine draws every text on the interface canvas and
  /// has no scene text mesh, so a component of this kind always finds none and stays
  /// inactive (logged).
  TextMesh = 1,
};

/// Shows the current language's text for `key` on the label of its object, in that
/// language's font, and again after every language change. It registers itself at its
/// start; a key no table holds leaves the label empty. Main thread only.
class LocalizedString : public engine::Component {
 public:
  TextComponentType type = TextComponentType::Text;
  /// A text key of `R3::strings` ("BtnPlay").
  std::string key;
  /// The label, found on the object at start.
  engine::Ref<engine::Text> label;

  /// Every registered text component, in registration order; none before the first
  /// registration. Entries whose object is gone read null and are skipped.
  static inline std::optional<std::vector<engine::Ref<LocalizedString>>> LocalizedStrings;

  /// Finds the label (logged, and never registered, when there is none), shows the text as
  /// soon as the manager has a language, and registers.
  void Start() override;

  /// Sets the label's text to the current language's text for `key` (empty when missing)
  /// and its font to that language's (Noto Sans for a text in Latin letters only).
  void _OnLanguageChanged();
  /// `_OnLanguageChanged` of every registered component; nothing before the first one.
  static void OnLanguageChanged();
};

}  // namespace omu
