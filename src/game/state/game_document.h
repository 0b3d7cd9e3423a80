#pragma once

#include "rules/game_document.h"

namespace game {

/// The live game document's layout and numbers belong to the rules; the game reads them here.
namespace game_document = rules::document;

}  // namespace game
