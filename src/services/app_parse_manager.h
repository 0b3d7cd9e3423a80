#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/app_info.h"

namespace game {

/// Reads the cross-promotion list: lines split at carriage returns and line feeds, empty
/// lines skipped, the first line a heading; each other line holds id, name, icon, Android
/// address and iOS address separated by tabs. The Android address gets the campaign
/// parameter before the record's validity is checked, so an empty address reads as the bare
/// parameter, which the link handler refuses. A line with fewer than five fields is left out
/// with a log line; fields past the fifth are ignored.
class AppParseManager {
 public:
  /// Appended to every Android address.
  static constexpr std::string_view kCampaign = "&utm_source=rp_tessaro";

  /// No text: an empty list.
  explicit AppParseManager(const std::optional<std::string>& textAsset);

  std::vector<AppInfo> appList;
};

}  // namespace game
