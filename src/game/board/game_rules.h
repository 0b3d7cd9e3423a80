#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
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

/// The game's position, held by the board; without a board, one where nothing fits.
[[nodiscard]] const rules::Position& BoardPosition();

/// The look of a cell sprite: its index among the sprites the document names, or
/// `rules::kNoLook`.
[[nodiscard]] rules::Look LookOf(const engine::SpritePtr& sprite);

/// The piece's shape as the rules see it, worked out again only when its cells change.
[[nodiscard]] const rules::PieceShape& ShapeOf(Hex& piece);

/// The document's view of looks: the board's empty tints and the tint of each sprite number.
[[nodiscard]] rules::LookTable DocumentLooks();

[[nodiscard]] inline rules::Tint TintOf(const engine::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace game
