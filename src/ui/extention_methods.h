#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// Small parsing helpers of the game.
class ExtentionMethods {
 public:
  /// `text` read as a decimal 32-bit integer (white space around it and a leading + or −
  /// allowed), or `defaultValue` when `text` is absent, is not a number or does not fit.
  [[nodiscard]] static std::int32_t TryParseInt(std::optional<std::string_view> text, std::int32_t defaultValue);
};

}  // namespace game
