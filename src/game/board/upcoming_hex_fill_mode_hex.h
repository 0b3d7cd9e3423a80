#pragma once

#include "rules/tray_rules.h"

namespace game {

/// How the tray refills: all three slots once all are empty, or one new piece after every use.
/// The rules' own mode, under the name the scene gives it.
using UpcomingHexFillModeHex = rules::RefillMode;

}  // namespace game
