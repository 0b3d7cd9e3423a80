#pragma once

#include <vector>

#include "rules/position_features.h"

namespace app {

/// The authored piece templates as the move finder weighs what later trays may deal.
[[nodiscard]] const std::vector<rules::DealtTemplate>& DealtTemplates();

}  // namespace app
