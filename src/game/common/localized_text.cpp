#include "game/common/localized_text.h"

#include <array>
#include <utility>

namespace game {
namespace {
// English texts of the keys the game looks up, until the localization manager answers them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEnglish{{
    {"ShareMsg", "Can you beat my score in Tessaro? Get it free:"},
    {"TipsBombOver", "A bomb went off!"},
    {"TipsNoPlace", "No space left!"},
    {"TipsTimeOut", "Time's up!"},
    {"TxtBestNum", "Best: {0}"},
}};
}  // namespace

std::string LocalizedText(std::string_view key) {
  for (const auto& [k, text] : kEnglish) {
    if (k == key) return std::string(text);
  }
  return std::string(key);
}

std::string LocalizedFormat(std::string_view key, long long value) {
  std::string text = LocalizedText(key);
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

}  // namespace game
