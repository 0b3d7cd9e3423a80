#pragma once

#include <cstdint>

#include "game/board/hex_data.h"

namespace game {

/// One bomb: its own record of the bomb's cell and its countdown.
struct BombModedetails {
  HexData hex;
  std::int32_t counter = 0;

  BombModedetails() = default;
  BombModedetails(HexData _hex, std::int32_t _counter) : hex(_hex), counter(_counter) {}
};

}  // namespace game
