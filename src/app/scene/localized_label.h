#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace app {

/// Keeps a label showing a stored number (a mode's best score) through a table text
/// ("Best: {0}") in the player's language and its font: it follows the number in the
/// settings store as well as every language change.
class LocalizedLabel : public engine::Component {
 public:
  /// The text key whose "{0}" takes the number.
  std::string key;
  /// Settings-store key of the number.
  std::string scoreKey;

  /// Sets the text and follows language changes.
  void OnEnable() override;
  void OnDisable() override;
  /// Follows the stored number.
  void Update() override;

  /// Writes the current text into the label on the same object, in the language's font.
  void Refresh();

 private:
  int shownScore_ = -1;
};

/// Gives the label the text of `key` in the player's language through a `LocalizedString`:
/// it shows from the label's start and follows every language change.
void Localize(engine::Text* label, std::string key);

/// Puts a `LocalizedLabel` for `key` and the stored number `scoreKey` on the label's object
/// and fills the label now.
LocalizedLabel* LocalizeScore(engine::Text* label, std::string key, std::string scoreKey);

/// Makes a label whose text the game writes from the tables (a reason, a best score) follow
/// the language's font, so whatever is written into it draws in the right script.
engine::Text* FollowLanguageFont(engine::Text* label);

}  // namespace app
