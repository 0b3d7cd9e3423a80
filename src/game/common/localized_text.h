#pragma once

#include <string>
#include <string_view>

namespace game {

/// The text of a localization key in the player's current language ("TipsNoPlace"), from
/// the localization manager. Every lookup of the game goes through here. A key the manager
/// cannot answer (logged there) gives the key itself.
[[nodiscard]] std::string LocalizedText(std::string_view key);

/// The text of the key with its "{0}" placeholder filled ("TxtBestNum" with a score); the
/// key itself when there is no such text.
[[nodiscard]] std::string LocalizedFormat(std::string_view key, long long value);

}  // namespace game
