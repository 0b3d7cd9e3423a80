#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "rules/piece_shape.h"
#include "rules/position.h"
#include "rules/random_source.h"
#include "rules/stored_game.h"

namespace game {

class Hex;

/// The rules' seeded source for the running engine: it starts from the engine's seed and
/// starts over whenever the engine is replaced or reseeded. Every draw that decides a game
/// (templates, colours, bombs, countdowns) comes from here, never from the engine's source.
[[nodiscard]] rules::RandomSource& GameRandom();

/// The position the board shows: filled cells from `HexList` (addresses the board lacks count
/// as filled, so nothing fits there), bombs, score, placements and trash count.
[[nodiscard]] rules::Position BoardPosition();

/// The piece's shape as the rules see it, worked out again only when its cells change.
[[nodiscard]] const rules::PieceShape& ShapeOf(Hex& piece);

/// The document's view of looks: the board's empty tints and the tint of each sprite number.
[[nodiscard]] rules::LookTable DocumentLooks();

[[nodiscard]] inline rules::Tint TintOf(const engine::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace game
