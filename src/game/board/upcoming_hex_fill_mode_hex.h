#pragma once

namespace game {

/// How the tray refills: all three slots once all are empty, or one new piece after every use.
enum class UpcomingHexFillModeHex { AddNewOnAllEmpty = 0, AddNewOnAnyUse = 1 };

}  // namespace game
