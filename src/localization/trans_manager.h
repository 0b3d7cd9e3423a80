#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace omu {

/// The language picker window. At its start it restores the player's language: the one
/// stored under "userlanguage", or on the very first launch the first of the desktop's
/// languages that the picker has a button for, else English. Its buttons (`Flag`) are the direct children of
/// `TransList`, each named exactly like a `Language` value. Main thread only.
class TransManager : public engine::Component {
 public:
  /// Settings key of the player's chosen language, as its name; "null" reads as none.
  static constexpr const char* kUserLanguagePref = "userlanguage";

  /// The registered picker; set when it wakes, cleared when it is destroyed.
  static inline TransManager* instance = nullptr;

  /// The window's root object, shown and hidden.
  engine::Ref<engine::GameObject> TransUI;
  /// The object whose direct children are the language buttons.
  engine::Ref<engine::GameObject> TransList;

  void Awake() override;
  void OnDestroy() override;
  /// Restores the language (`RestoreLanguage`).
  void Start() override;

  /// Makes the player's language current: the stored "userlanguage", or on the very first
  /// launch the first desktop language with a button, else English (then stored). Running it again changes nothing, so
  /// a screen that opens before the first frame may call it to have its texts in the right language.
  void RestoreLanguage();

  /// Raises the picker above the other screens of the canvas and shows `TransUI`.
  void UIShow();
  /// Hides `TransUI`.
  void UIHide();
  /// Makes the language of that name current (letter case ignored) and stores the name as
  /// given under "userlanguage". A name that is no language changes nothing.
  void Changelanguage(const std::string& name);

  /// Whether `TransList` has a direct child of exactly that name.
  [[nodiscard]] bool HasButton(const std::string& name) const;
  /// The desktop's languages in its order of preference, each as a `Language` value name
  /// where one fits ("Chinese" for a Simplified and "ChineseTW" for a Traditional Chinese
  /// desktop); else the platform's own English name ("Norwegian"...), which no button carries.
  [[nodiscard]] static std::vector<std::string> DeviceLanguageNames();
};

}  // namespace omu
