#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

/// A themed element's two colours: entry 0 for the dark theme, entry 1 for the light one.
using ThemeColorList = std::vector<engine::Color>;

/// The theme the settings store holds: "isDarkTheme" 0 is dark. When the key is absent the
/// theme manager's current flag decides (dark without a manager), as on a fresh install.
[[nodiscard]] bool StoredThemeIsDark();

/// The theme the manager holds now; dark without a manager.
[[nodiscard]] bool ManagerThemeIsDark();

}  // namespace game
