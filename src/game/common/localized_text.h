#pragma once

#include <string>
#include <string_view>

namespace game {

/// The text of a localization key in the player's language ("TipsNoPlace"). Every lookup of
/// the game goes through here, so the source of the texts can change in one place. An
/// unknown key gives the key itself.
[[nodiscard]] std::string LocalizedText(std::string_view key);

/// The text of the key with its "{0}" placeholder filled ("TxtBestNum" with a score).
[[nodiscard]] std::string LocalizedFormat(std::string_view key, long long value);

}  // namespace game
