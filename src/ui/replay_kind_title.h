#pragma once

#include "rules/replay.h"

namespace game {

/// The table key of a kind of game's name, as the pages of the records and the statistics
/// title it.
inline const char* KindTitleKey(rules::ReplayKind kind) {
  switch (kind) {
    case rules::ReplayKind::Bomb: return "Mode02";
    case rules::ReplayKind::Timer: return "Mode03";
    case rules::ReplayKind::Daily: return "TxtDaily";
    case rules::ReplayKind::Hex: break;
  }
  return "Mode01";
}

}  // namespace game
