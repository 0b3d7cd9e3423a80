#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace app {

/// Keeps a label showing a list of keys with each key named as the player's keyboard names
/// it: in `pattern`, a table key in braces ("{KeyEnter}") stands for that key's name in the
/// current language ("Eingabe" in German); everything else (letters, digits, a pad's
/// buttons) is written as it is. Follows every language change, in the language's font.
class KeyCapsLabel : public engine::Component {
 public:
  std::string pattern;

  void OnEnable() override;
  void OnDisable() override;

  /// Writes the pattern, names filled in, into the label on the same object.
  void Refresh();
};

/// `pattern` with every "{Key}" replaced by `lookup(Key)`; a brace without its partner is
/// written as it is.
template <typename Lookup>
[[nodiscard]] std::string ExpandKeyCaps(std::string_view pattern, Lookup&& lookup) {
  std::string out;
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(at, open - at));
    out += lookup(pattern.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  out.append(pattern.substr(std::min(at, pattern.size())));
  return out;
}

}  // namespace app
