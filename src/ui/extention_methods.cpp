#include "ui/extention_methods.h"

#include <charconv>

namespace game {

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::int32_t ExtentionMethods::TryParseInt(std::optional<std::string_view> text, std::int32_t defaultValue) {
  if (!text) return defaultValue;
  std::string_view digits = *text;
  while (!digits.empty() && IsSpace(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && IsSpace(digits.back())) digits.remove_suffix(1);
  // from_chars takes a minus but not a plus; a plus followed by a second sign stays invalid.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return defaultValue;
  }
  if (digits.empty()) return defaultValue;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return defaultValue;
  return value;
}

}  // namespace game
