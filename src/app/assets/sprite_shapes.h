#pragma once

#include <vector>

#include "engine/core/math.h"

namespace app::shapes {

// Outlines for the engine's sprite canvas, in its pixel space (y down). Angles are in
// degrees, counter-clockwise from the right as seen on screen.

/// A band `width` wide around the arc of `radius` (the band's middle) from `fromDegrees`
/// to `toDegrees`; a full turn gives a ring.
[[nodiscard]] std::vector<engine::Vector2> ArcBand(engine::Vector2 centre, float radius, float width, float fromDegrees,
                                                   float toDegrees);
/// An ellipse with radii `rx`, `ry`, turned by `degrees`.
[[nodiscard]] std::vector<engine::Vector2> Ellipse(engine::Vector2 centre, float rx, float ry, float degrees = 0.f);
/// Half a disc, from `fromDegrees` half a turn on.
[[nodiscard]] std::vector<engine::Vector2> HalfDisc(engine::Vector2 centre, float radius, float fromDegrees);
/// A five-pointed star with one point up.
[[nodiscard]] std::vector<engine::Vector2> Star(engine::Vector2 centre, float outer, float inner);

}  // namespace app::shapes
