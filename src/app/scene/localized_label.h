#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace app {

/// Keeps a label in the player's language: the text of `key`, or, with `scoreKey`, the
/// text of `key` formatted with the integer stored under `scoreKey` (a mode's best score),
/// which it follows as the store changes.
class LocalizedLabel : public engine::Component {
 public:
  std::string key;
  /// Settings-store key of the number to format in; empty for a plain text.
  std::string scoreKey;

  /// Sets the text and follows language changes.
  void OnEnable() override;
  void OnDisable() override;
  /// Follows the stored number.
  void Update() override;

  /// Writes the current text into the label on the same object.
  void Refresh();

 private:
  int shownScore_ = -1;
};

/// Puts a `LocalizedLabel` for `key` on the label's object and fills the label now.
LocalizedLabel* Localize(engine::Text* label, std::string key, std::string scoreKey = {});

}  // namespace app
