/*
 * Draws national flags from simple shapes, one method for each flag, on a painter the caller hands
 * in. Lengths are fractions of the flag's height: y runs from 0 at the top to 1 at the bottom and
 * x from 0 at the hoist to the painter's width. Later shapes cover earlier ones, so each method
 * lays the field first and the emblems last, and reordering its calls changes the picture. The
 * methods share only constants and small helpers and keep no state between calls.
 */
#include "app/assets/flag_designs.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace app {

using engine::Color;
using engine::Vector2;

namespace {

// Splits a 0xRRGGBB number into its bytes: 0xC8102E gives 200, 16, 46.
Color Rgb(int rgb) { return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

const Color kWhite = Color::white();
constexpr float kW = FlagPainter::kWidth;

// Scales a vector to length 1. It must not be zero, as the length is the divisor.
Vector2 Unit(Vector2 v) { return v / v.Length(); }

// A polygon given by its right half (x from the middle, top to bottom), mirrored to the
// left: the eagle is symmetric.
std::vector<Vector2> Mirrored(const std::vector<Vector2>& rightHalf, Vector2 centre) {
  // The right half goes in as given and the left half in reverse, so the outline runs round once
  // without crossing itself at the middle.
  std::vector<Vector2> points;
  for (const Vector2 p : rightHalf) points.push_back(centre + p);
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
    // Points on the axis are their own mirror image and would come twice. The test is exact, so
    // they must be written as 0.f.
    if (it->x != 0.f) points.push_back(centre + Vector2{-it->x, it->y});
  }
  return points;
}

}  // namespace

void FlagDesigns::UnitedKingdom(FlagPainter& f) {
  const Color blue = Rgb(0x012169), red = Rgb(0xC8102E);
  f.Field(blue);
  const Vector2 centre{kW / 2.f, 0.5f};
  const Vector2 corners[] = {{0.f, 0.f}, {kW, 0.f}, {kW, 1.f}, {0.f, 1.f}};
  // The white arms are 6/30 wide and go down first, so that the red arms and then the upright
  // cross can cover them.
  for (const Vector2 corner : corners) f.Bar(centre, corner, 0.2f, kWhite);
  // The red saltire is counterchanged: each arm lies on the side a turn anticlockwise
  // would reach first, which gives the flag its pinwheel.
  for (const Vector2 corner : corners) {
    const Vector2 out = Unit(corner - centre);
    // The arm's direction turned by a quarter; with y running down, an arm pointing right gets a
    // side pointing up.
    const Vector2 side{out.y, -out.x};
    // Shifted by half its own width, the red arm has one edge on the diagonal. That leaves 1/30 of
    // white on its own side and 3/30 on the other.
    f.Bar(centre + side * (1.f / 30.f), corner + side * (1.f / 30.f), 2.f / 30.f, red);
  }
  // Both white bars come before both red ones; otherwise the second white bar would cut through
  // the red cross. White shows 1/15 wide along each side of the red.
  f.Box(centre.x - 1.f / 6.f, 0.f, centre.x + 1.f / 6.f, 1.f, kWhite);
  f.Box(0.f, 0.5f - 1.f / 6.f, kW, 0.5f + 1.f / 6.f, kWhite);
  f.Box(centre.x - 0.1f, 0.f, centre.x + 0.1f, 1.f, red);
  f.Box(0.f, 0.4f, kW, 0.6f, red);
}

void FlagDesigns::Korea(FlagPainter& f) {
  const Color red = Rgb(0xCD2E3A), blue = Rgb(0x0047A0), black = Rgb(0x000000);
  f.Field(kWhite);
  const Vector2 centre{kW / 2.f, 0.5f};
  const float radius = 0.25f;
  // The taegeuk lies along the diagonal from the upper hoist to the lower fly corner.
  const Vector2 along = Unit({3.f, 2.f});
  // Perpendicular to the diagonal, towards the top of the flag, so the red half lies above the
  // blue one.
  const Vector2 up{along.y, -along.x};
  // Two half circles of 32 steps each, sharing the diagonal as their straight side.
  std::vector<Vector2> upper, lower;
  for (int k = 0; k <= 32; ++k) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / 32.f;
    upper.push_back(centre + (along * std::cos(angle) + up * std::sin(angle)) * radius);
    lower.push_back(centre + (along * std::cos(angle) - up * std::sin(angle)) * radius);
  }
  f.Polygon(upper, red);
  f.Polygon(lower, blue);
  // Each small disc reaches from the centre to the rim and covers part of the other colour, which
  // bends the straight split into an S. Both halves must already be painted.
  f.Disc(centre - along * (radius / 2.f), radius / 2.f, red);
  f.Disc(centre + along * (radius / 2.f), radius / 2.f, blue);

  // The trigrams: solid or broken bars across each diagonal, outside the circle.
  const float bar = 1.f / 24.f, length = 0.25f, gap = 0.03f;
  // Draws three bars at right angles to the direction, the first nearest the circle. Their middles
  // lie at 0.3575, 0.42 and 0.4825 from the centre, so even the innermost clears the circle's
  // radius of 0.25.
  auto trigram = [&](Vector2 direction, bool broken0, bool broken1, bool broken2) {
    const Vector2 across{direction.y, -direction.x};
    const bool broken[] = {broken0, broken1, broken2};
    for (int k = 0; k < 3; ++k) {
      const Vector2 middle = centre + direction * (0.42f + static_cast<float>(k - 1) * bar * 1.5f);
      if (broken[k]) {
        // A broken bar is two pieces of 0.11 with the gap of 0.03 between them, as long overall as
        // a solid one.
        f.Bar(middle - across * (length / 2.f), middle - across * (gap / 2.f), bar, black);
        f.Bar(middle + across * (gap / 2.f), middle + across * (length / 2.f), bar, black);
      } else {
        f.Bar(middle - across * (length / 2.f), middle + across * (length / 2.f), bar, black);
      }
    }
  };
  const Vector2 other = Unit({3.f, -2.f});
  trigram(along * -1.f, false, false, false);  // geon, upper hoist
  trigram(along, true, true, true);            // gon, lower fly
  trigram(other, true, false, true);           // gam, upper fly
  trigram(other * -1.f, false, true, false);   // ri, lower hoist
}

void FlagDesigns::Wales(FlagPainter& f) {
  const Color red = Rgb(0xC8102E);
  f.HorizontalStripes({kWhite, Rgb(0x00B140)});
  // Y Ddraig Goch, passant towards the hoist, one foreleg raised, wings up, tail curled.
  std::vector<Vector2> body;
  // A unit circle stretched to an ellipse 0.48 wide and 0.2 high makes the trunk. The parts below
  // are the same red, so their overlaps vanish into one silhouette.
  for (const Vector2 p : FlagPainter::CirclePoints({0.f, 0.f}, 1.f, 36))
    body.push_back({0.78f + p.x * 0.24f, 0.55f + p.y * 0.1f});
  f.Polygon(body, red);
  // The wings; both ends of their base lie inside the trunk, so no white shows at the join.
  f.Polygon({{0.68f, 0.48f},
             {0.6f, 0.3f},
             {0.65f, 0.16f},
             {0.73f, 0.27f},
             {0.8f, 0.13f},
             {0.86f, 0.26f},
             {0.95f, 0.14f},
             {0.99f, 0.3f},
             {0.93f, 0.48f}},
            red);
  // The neck starts inside the trunk and ends inside the head drawn next. Moving one of the three
  // means moving the others.
  f.Limb({{0.6f, 0.52f}, {0.5f, 0.4f}, {0.45f, 0.32f}}, 0.09f, red);
  f.Polygon({{0.49f, 0.27f},
             {0.4f, 0.24f},
             {0.32f, 0.27f},
             {0.27f, 0.33f},
             {0.35f, 0.33f},
             {0.3f, 0.38f},
             {0.41f, 0.39f},
             {0.5f, 0.37f}},
            red);
  f.Polygon({{0.43f, 0.26f}, {0.49f, 0.17f}, {0.5f, 0.28f}}, red);
  f.Limb({{0.3f, 0.355f}, {0.22f, 0.37f}}, 0.018f, red);
  f.Limb({{0.64f, 0.58f}, {0.62f, 0.72f}, {0.62f, 0.8f}, {0.55f, 0.82f}}, 0.05f, red);
  // The raised foreleg: it ends at y 0.55, while the other three feet stand at 0.82.
  f.Limb({{0.59f, 0.56f}, {0.49f, 0.61f}, {0.45f, 0.55f}}, 0.045f, red);
  f.Limb({{0.92f, 0.58f}, {0.97f, 0.71f}, {0.93f, 0.8f}, {0.87f, 0.82f}}, 0.055f, red);
  f.Limb({{0.98f, 0.56f}, {1.06f, 0.69f}, {1.05f, 0.8f}, {0.99f, 0.82f}}, 0.05f, red);
  f.Limb({{1.0f, 0.53f}, {1.13f, 0.46f}, {1.18f, 0.33f}, {1.11f, 0.22f}, {1.03f, 0.25f}}, 0.035f, red);
  // The tail's tip, a triangle centred on the last point of the curl above.
  f.Polygon({{1.05f, 0.19f}, {0.97f, 0.26f}, {1.07f, 0.3f}}, red);
}

void FlagDesigns::Albania(FlagPainter& f) {
  f.Field(Rgb(0xE41E20));
  // The double-headed eagle, from the notch between the heads clockwise down to the tail.
  const std::vector<Vector2> half{
      {0.f, -0.2f},    {0.03f, -0.27f}, {0.06f, -0.33f}, {0.11f, -0.35f}, {0.16f, -0.32f}, {0.21f, -0.3f},
      {0.15f, -0.28f}, {0.12f, -0.26f}, {0.09f, -0.2f},  {0.1f, -0.14f},  {0.17f, -0.21f}, {0.25f, -0.29f},
      {0.34f, -0.36f}, {0.43f, -0.41f}, {0.39f, -0.31f}, {0.44f, -0.25f}, {0.34f, -0.22f}, {0.41f, -0.16f},
      {0.3f, -0.14f},  {0.36f, -0.08f}, {0.25f, -0.06f}, {0.29f, -0.01f}, {0.18f, -0.02f}, {0.12f, 0.03f},
      {0.15f, 0.12f},  {0.21f, 0.16f},  {0.14f, 0.17f},  {0.1f, 0.13f},   {0.08f, 0.2f},   {0.14f, 0.32f},
      {0.07f, 0.3f},   {0.08f, 0.39f},  {0.03f, 0.35f},  {0.f, 0.41f},
  };
  // The 34 points become 66, as the first and last lie on the axis and are not repeated.
  f.Polygon(Mirrored(half, {kW / 2.f, 0.5f}), Rgb(0x000000));
}

void FlagDesigns::Bosnia(FlagPainter& f) {
  const Color blue = Rgb(0x002395);
  f.Field(blue);
  f.Polygon({{0.435f, 0.f}, {1.065f, 0.f}, {1.065f, 1.f}}, Rgb(0xFECB00));
  // The stars run along the triangle's long side, the first and last cut by the edges.
  for (int k = 0; k <= 8; ++k) {
    const float t = static_cast<float>(k) / 8.f;
    // The line of stars has the slope of the triangle's long side, 0.63 across for 1 down, and is
    // moved 0.145 towards the hoist, so stars of radius 0.06 stay clear of the yellow.
    f.Star({0.29f + 0.63f * t, t}, 0.06f, kWhite);
  }
}

void FlagDesigns::Portugal(FlagPainter& f) {
  const Color green = Rgb(0x046A38), red = Rgb(0xDA291C), gold = Rgb(0xFFE900);
  f.Field(red);
  f.Box(0.f, 0.f, 0.6f, 1.f, green);
  const Vector2 centre{0.6f, 0.5f};
  // The armillary sphere as its ring and bands, the shield over it; the field shows
  // through the ring, green on the hoist side and red on the fly side.
  f.Disc(centre, 0.24f, gold);
  // Painting the inside again in the field's two colours turns the gold disc into a ring 0.035
  // wide. The circle is cut at x 0.6, where the field changes colour.
  const std::vector<Vector2> inside = FlagPainter::CirclePoints(centre, 0.205f);
  f.Polygon(FlagPainter::ClipTo(inside, {{0.f, 0.f}, {0.6f, 0.f}, {0.6f, 1.f}, {0.f, 1.f}}), green);
  f.Polygon(FlagPainter::ClipTo(inside, {{0.6f, 0.f}, {kW, 0.f}, {kW, 1.f}, {0.6f, 1.f}}), red);
  // The bands end about 0.22 from the centre, between the ring's inner and outer edge, so their
  // ends merge into the gold.
  f.Bar(centre - Vector2{0.22f, 0.f}, centre + Vector2{0.22f, 0.f}, 0.03f, gold);
  f.Bar(centre + Vector2{-0.2f, -0.09f}, centre + Vector2{0.2f, 0.09f}, 0.03f, gold);
  f.Bar(centre + Vector2{-0.2f, 0.09f}, centre + Vector2{0.2f, -0.09f}, 0.03f, gold);
  f.Polygon(FlagPainter::Shield(centre - Vector2{0.1f, 0.13f}, 0.2f, 0.26f), red);
  f.Polygon(FlagPainter::Shield(centre - Vector2{0.07f, 0.1f}, 0.14f, 0.19f), kWhite);
  const Color quina = Rgb(0x003399);
  for (const Vector2 at : {Vector2{0.f, -0.05f}, Vector2{-0.04f, -0.01f}, Vector2{0.f, -0.01f}, Vector2{0.04f, -0.01f},
                           Vector2{0.f, 0.04f}}) {
    // The five dots form a cross; at least 0.04 apart with a radius of 0.017, they do not touch.
    f.Disc(centre + at, 0.017f, quina);
  }
}

void FlagDesigns::Croatia(FlagPainter& f) {
  const Color red = Rgb(0xFF0000), blue = Rgb(0x171796);
  f.HorizontalStripes({red, kWhite, blue});
  // The chequy shield, twenty-five fields red and white, red first, under a crown of five.
  const float cell = 0.06f;
  // Half of the five columns lies on each side of the middle, so the shield is centred.
  const Vector2 topLeft{kW / 2.f - 2.5f * cell, 0.31f};
  const std::vector<Vector2> shield = FlagPainter::Shield(topLeft, 5.f * cell, 0.4f);
  f.Polygon(shield, kWhite);
  // Seven rows of 0.06 make 0.42, enough to cover the shield's height of 0.4; clipping removes
  // what sticks out.
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Squares with an odd sum are left as the white shield beneath, and the top left one, with
      // sum 0, is red.
      if ((row + column) % 2 != 0) continue;
      const Vector2 a = topLeft + Vector2{static_cast<float>(column) * cell, static_cast<float>(row) * cell};
      f.Polygon(
          FlagPainter::ClipTo({a, a + Vector2{cell, 0.f}, a + Vector2{cell, cell}, a + Vector2{0.f, cell}}, shield),
          red);
    }
  }
  // Drawn after the squares so that it covers their cut edges.
  f.Outline(shield, 0.012f, red);
  for (int k = 0; k < 5; ++k) {
    const Vector2 a = topLeft + Vector2{static_cast<float>(k) * cell + 0.004f, -0.062f};
    // Each crown piece is 0.008 narrower than a column, which leaves a thin gap between
    // neighbours; the lighter blue falls on the first, third and fifth.
    f.Polygon(FlagPainter::Shield(a, cell - 0.008f, 0.055f), k % 2 == 0 ? Rgb(0x2E7FD9) : blue);
  }
}

void FlagDesigns::Slovakia(FlagPainter& f) {
  const Color blue = Rgb(0x0B4EA2), red = Rgb(0xEE1C25);
  f.HorizontalStripes({kWhite, blue, red});
  const Vector2 topLeft{0.37f, 0.24f};
  f.Polygon(FlagPainter::Shield(topLeft, 0.36f, 0.52f), kWhite);
  // Inset by 0.022 and smaller by twice that in both directions, which leaves an even white
  // border.
  const std::vector<Vector2> inner = FlagPainter::Shield(topLeft + Vector2{0.022f, 0.022f}, 0.316f, 0.476f);
  f.Polygon(inner, red);
  const float middle = topLeft.x + 0.18f;
  // The double cross on the middle of three blue hills.
  f.Polygon(FlagPainter::ClipTo(FlagPainter::CirclePoints({middle, 0.76f}, 0.1f), inner), blue);
  f.Polygon(FlagPainter::ClipTo(FlagPainter::CirclePoints({middle - 0.11f, 0.8f}, 0.09f), inner), blue);
  f.Polygon(FlagPainter::ClipTo(FlagPainter::CirclePoints({middle + 0.11f, 0.8f}, 0.09f), inner), blue);
  // The stem ends at 0.67, just under the middle hill's top at 0.66, so the cross stands on it
  // without a gap.
  f.Bar({middle, 0.31f}, {middle, 0.67f}, 0.045f, kWhite);
  f.Bar({middle - 0.08f, 0.39f}, {middle + 0.08f, 0.39f}, 0.04f, kWhite);
  f.Bar({middle - 0.11f, 0.49f}, {middle + 0.11f, 0.49f}, 0.045f, kWhite);
}

void FlagDesigns::Serbia(FlagPainter& f) {
  const Color red = Rgb(0xC6363C), gold = Rgb(0xE4B83A);
  f.HorizontalStripes({red, Rgb(0x0C4076), kWhite});
  // The arms, simplified: a crowned red shield with a white cross.
  const Vector2 topLeft{0.37f, 0.27f};
  // The gold shield is larger by 0.015 on each side and lies under the red one, which makes it the
  // border.
  f.Polygon(FlagPainter::Shield(topLeft - Vector2{0.015f, 0.015f}, 0.27f, 0.42f), gold);
  const std::vector<Vector2> shield = FlagPainter::Shield(topLeft, 0.24f, 0.39f);
  f.Polygon(shield, red);
  const float middle = topLeft.x + 0.12f;
  // Both arms of the cross stop short of the shield's edge, so red shows all round.
  f.Bar({middle, topLeft.y + 0.03f}, {middle, topLeft.y + 0.35f}, 0.05f, kWhite);
  f.Bar({topLeft.x + 0.03f, topLeft.y + 0.15f}, {topLeft.x + 0.21f, topLeft.y + 0.15f}, 0.05f, kWhite);
  // The crown's points are symmetric about the middle, with the centre peak 0.04 higher than the
  // outer two.
  f.Polygon({{topLeft.x + 0.02f, topLeft.y - 0.02f},
             {topLeft.x + 0.03f, topLeft.y - 0.1f},
             {topLeft.x + 0.075f, topLeft.y - 0.06f},
             {middle, topLeft.y - 0.14f},
             {topLeft.x + 0.165f, topLeft.y - 0.06f},
             {topLeft.x + 0.21f, topLeft.y - 0.1f},
             {topLeft.x + 0.22f, topLeft.y - 0.02f}},
            gold);
}

}  // namespace app
