#include "app/assets/mode_pictures.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "app/assets/shape_canvas.h"
#include "app/scene/theme_palette.h"
#include "engine/render/sprite_canvas.h"

namespace app {

using engine::Color;
using engine::Paint;
using engine::SpriteCanvas;
using engine::Vector2;

namespace {

constexpr float kSqrt3 = 1.7320508f;
// Cell spacing of the picture's board (centre to corner of a cell).
constexpr float kCell = 42.f;
const Color kSocket{0.52f, 0.55f, 0.64f, 0.38f};

enum Colour { kRed, kGreen, kBlue, kPurple, kYellow, kOrange, kBrown };
Color Base(int colour) { return PieceColours()[static_cast<std::size_t>(colour)].base; }

// Axial cell (q, r) of a pointy-top board around `centre`, in picture pixels (y down).
Vector2 CellCentre(Vector2 centre, int q, int r, float radius = kCell) {
  return {centre.x + radius * kSqrt3 * (static_cast<float>(q) + static_cast<float>(r) / 2.f),
          centre.y + radius * 1.5f * static_cast<float>(r)};
}

// The 19 cells of a board two rings around its centre.
std::vector<std::pair<int, int>> SmallBoard() {
  std::vector<std::pair<int, int>> cells;
  for (int q = -2; q <= 2; ++q) {
    for (int r = -2; r <= 2; ++r) {
      if (std::abs(q + r) <= 2) cells.emplace_back(q, r);
    }
  }
  return cells;
}

void Socket(SpriteCanvas& canvas, Vector2 at, float radius = kCell) {
  canvas.FillPolygon(SpriteCanvas::Hexagon(at, radius * 0.9f), kSocket);
}

// A raised cell: lit from the top, a darker rim below, a thin gloss on the upper faces.
void PieceCell(SpriteCanvas& canvas, Vector2 at, Color base, float alpha = 1.f, float radius = kCell) {
  const float r = radius * 0.92f;
  const Color rim = WithAlpha(Shade(base, 0.7f), alpha);
  const Color top = WithAlpha(Mix(base, Color::white(), 0.28f), alpha);
  const Color bottom = WithAlpha(Shade(base, 0.9f), alpha);
  canvas.FillPolygon(SpriteCanvas::Hexagon(at + Vector2{0.f, 3.f}, r), rim);
  canvas.FillPolygon(SpriteCanvas::Hexagon(at, r * 0.94f), Paint::VerticalGradient(top, bottom, at.y - r, at.y + r));
  if (alpha >= 1.f) {
    canvas.FillPolygon({at + Vector2{-r * 0.62f, -r * 0.30f}, at + Vector2{0.f, -r * 0.74f},
                        at + Vector2{r * 0.62f, -r * 0.30f}, at + Vector2{0.f, -r * 0.52f}},
                       Color{1.f, 1.f, 1.f, 0.22f});
  }
}

// A dropped shadow under a lifted piece.
void Shadow(SpriteCanvas& canvas, Vector2 at, float radius = kCell) {
  canvas.FillPolygon(SpriteCanvas::Hexagon(at + Vector2{10.f, 16.f}, radius * 0.88f), Color{0.f, 0.f, 0.f, 0.18f});
}

// The board with the given cells filled (by axial address), the rest empty sockets.
void Board(SpriteCanvas& canvas, Vector2 centre, const std::vector<std::pair<std::pair<int, int>, int>>& filled,
           const std::set<std::pair<int, int>>& skip = {}) {
  for (const auto& cell : SmallBoard()) {
    if (skip.count(cell)) continue;
    const Vector2 at = CellCentre(centre, cell.first, cell.second);
    bool isFilled = false;
    for (const auto& f : filled) {
      if (f.first == cell) {
        PieceCell(canvas, at, Base(f.second));
        isFilled = true;
      }
    }
    if (!isFilled) Socket(canvas, at);
  }
}

std::vector<Vector2> Star(Vector2 centre, float outer, float inner, int points) {
  std::vector<Vector2> star;
  for (int k = 0; k < 2 * points; ++k) {
    const float angle = static_cast<float>(k) * 3.14159265f / static_cast<float>(points) - 3.14159265f / 2.f;
    const float radius = k % 2 == 0 ? outer : inner;
    star.push_back(centre + Vector2{std::cos(angle) * radius, std::sin(angle) * radius});
  }
  return star;
}

// A thick stroke from a to b as a quad.
void Line(SpriteCanvas& canvas, Vector2 a, Vector2 b, float width, const Paint& paint) {
  const Vector2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length <= 0.f) return;
  const Vector2 n{-d.y / length * width / 2.f, d.x / length * width / 2.f};
  canvas.FillPolygon({a + n, b + n, b - n, a - n}, paint);
  canvas.FillCircle(a, width / 2.f, paint);
  canvas.FillCircle(b, width / 2.f, paint);
}

}  // namespace

engine::SpritePtr ModePictures::Hex(const std::string& name) {
  SpriteCanvas canvas(kWidth, kHeight);
  const Vector2 centre{250.f, 226.f};
  // The middle row waits for two cells; the lifted piece is a pair that fits there.
  const std::set<std::pair<int, int>> target{{1, 0}, {2, 0}};
  Board(canvas, centre,
        {{{-2, 0}, kOrange},
         {{-1, 0}, kOrange},
         {{0, 0}, kOrange},
         {{0, -2}, kBlue},
         {{1, -2}, kBlue},
         {{-1, 2}, kGreen},
         {{0, 2}, kGreen},
         {{-2, 1}, kRed},
         {{2, -1}, kYellow}},
        target);
  for (const auto& cell : target) {
    const Vector2 at = CellCentre(centre, cell.first, cell.second);
    Socket(canvas, at);
    PieceCell(canvas, at, Base(kPurple), 0.45f);
  }
  // The pair, lifted up and to the right of its landing place, with an arrow down to it.
  const Vector2 lifted{500.f, 92.f};
  for (int k = 0; k < 2; ++k) Shadow(canvas, lifted + Vector2{kCell * kSqrt3 * static_cast<float>(k), 0.f});
  for (int k = 0; k < 2; ++k)
    PieceCell(canvas, lifted + Vector2{kCell * kSqrt3 * static_cast<float>(k), 0.f}, Base(kPurple));
  // A mid grey reads on the dark and on the light panels.
  const Color arrow{0.55f, 0.58f, 0.68f, 0.95f};
  Line(canvas, {520.f, 160.f}, {440.f, 214.f}, 9.f, arrow);
  canvas.FillPolygon({{424.f, 226.f}, {446.f, 196.f}, {456.f, 224.f}}, arrow);
  return canvas.ToSprite(name);
}

engine::SpritePtr ModePictures::Bomb(const std::string& name) {
  SpriteCanvas canvas(kWidth, kHeight);
  const Vector2 centre{kWidth / 2.f, 236.f};
  Board(canvas, centre,
        {{{-2, 0}, kRed},
         {{-1, 0}, kBlue},
         {{1, 0}, kGreen},
         {{2, 0}, kYellow},
         {{-1, -1}, kOrange},
         {{1, -2}, kPurple},
         {{-1, 2}, kBrown},
         {{0, 1}, kBlue}},
        {{0, 0}});
  // The bomb's cell: a slate socket holding a black bomb with a lit fuse.
  const Vector2 at = CellCentre(centre, 0, 0);
  const Color slate{0.22f, 0.24f, 0.3f, 1.f};
  canvas.FillPolygon(SpriteCanvas::Hexagon(at + Vector2{0.f, 3.f}, kCell * 0.92f), Shade(slate, 0.7f));
  canvas.FillPolygon(SpriteCanvas::Hexagon(at, kCell * 0.86f), slate);
  const Vector2 bomb = at + Vector2{0.f, 4.f};
  canvas.FillCircle(bomb, kCell * 0.62f,
                    Paint::VerticalGradient(Color{0.2f, 0.2f, 0.24f, 1.f}, Color{0.04f, 0.04f, 0.06f, 1.f},
                                            bomb.y - kCell * 0.6f, bomb.y + kCell * 0.6f));
  canvas.FillRoundedRect({bomb.x - 9.f, bomb.y - kCell * 0.78f, 18.f, 12.f}, 3.f, Color{0.35f, 0.36f, 0.4f, 1.f});
  Line(canvas, bomb + Vector2{0.f, -kCell * 0.78f}, bomb + Vector2{18.f, -kCell * 1.2f}, 5.f,
       Color{0.8f, 0.7f, 0.5f, 1.f});
  const Vector2 spark = bomb + Vector2{22.f, -kCell * 1.3f};
  canvas.FillPolygon(Star(spark, 20.f, 8.f, 8), Base(kOrange));
  canvas.FillPolygon(Star(spark, 11.f, 5.f, 8), Base(kYellow));
  // A warning ring around the bomb's cell.
  canvas.StrokePolygon(SpriteCanvas::Hexagon(at, kCell * 1.08f), 4.f, WithAlpha(Base(kRed), 0.85f));
  return canvas.ToSprite(name);
}

engine::SpritePtr ModePictures::Timer(const std::string& name) {
  SpriteCanvas canvas(kWidth, kHeight);
  const Vector2 centre{kWidth / 2.f, 268.f};
  Board(canvas, centre,
        {{{-2, 1}, kGreen},
         {{-1, 1}, kGreen},
         {{0, 1}, kGreen},
         {{1, -1}, kBlue},
         {{2, -2}, kRed},
         {{-2, 2}, kYellow},
         {{0, -1}, kPurple}});
  // The time bar across the top: a track and a fill two thirds full, green into yellow.
  const engine::Rect track{170.f, 36.f, 420.f, 30.f};
  canvas.FillRoundedRect(track, 15.f, kSocket);
  canvas.FillRoundedRect(
      {track.x, track.y, track.width * 0.64f, track.height}, 15.f,
      Paint::VerticalGradient(Mix(Base(kGreen), Color::white(), 0.25f), Base(kGreen), track.y, track.y + track.height));
  // A stopwatch at the bar's left end.
  const Vector2 watch{112.f, 56.f};
  const Color face{0.96f, 0.96f, 0.98f, 1.f};
  canvas.FillRoundedRect({watch.x - 9.f, watch.y - 52.f, 18.f, 14.f}, 4.f, Base(kOrange));
  canvas.FillCircle(watch, 42.f, Base(kOrange));
  canvas.FillCircle(watch, 33.f, face);
  for (int k = 0; k < 12; ++k) {
    const float angle = static_cast<float>(k) * 3.14159265f / 6.f;
    const Vector2 dir{std::sin(angle), -std::cos(angle)};
    const float inner = k % 3 == 0 ? 22.f : 26.f;
    Line(canvas, watch + dir * inner, watch + dir * 29.f, 3.f, Color{0.3f, 0.3f, 0.36f, 1.f});
  }
  Line(canvas, watch, watch + Vector2{14.f, -14.f}, 5.f, Base(kRed));
  canvas.FillCircle(watch, 5.f, Color{0.3f, 0.3f, 0.36f, 1.f});
  return canvas.ToSprite(name);
}

engine::SpritePtr ModePictures::Logo(const std::string& name) {
  SpriteCanvas canvas(256, 256);
  const Vector2 centre{128.f, 128.f};
  const float radius = 38.f;
  const std::pair<int, int> cells[] = {{0, 0}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};
  const int colours[] = {kBlue, kRed, kOrange, kYellow, kGreen, kPurple, kBlue};
  for (int k = 0; k < 7; ++k) {
    PieceCell(canvas, CellCentre(centre, cells[k].first, cells[k].second, radius), Base(colours[k]), 1.f, radius);
  }
  return canvas.ToSprite(name);
}

}  // namespace app
