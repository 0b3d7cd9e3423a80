/*
 * Paints six icons as layers of flat shapes and hands them out by name. One table pairs each name
 * with its painter; the list of names is derived from it, and a lookup runs the painter on the
 * first request and keeps the sprite for the rest of the program. Registration goes through the
 * same lookup, so the library receives the very sprites that callers get. The cache has no lock,
 * so lookups and registration must not run at the same time on different threads.
 */
#include "app/assets/promo_icons.h"

#include <functional>
#include <map>

#include "app/assets/sprite_shapes.h"
#include "engine/render/sprite_canvas.h"

namespace app {

using engine::Color;
using engine::Paint;
using engine::SpriteCanvas;
using engine::Vector2;

namespace {

constexpr int kSize = 160;

// Every icon sits on a rounded tile with a top-to-bottom gradient, as app icons do.
SpriteCanvas Tile(Color top, Color bottom) {
  SpriteCanvas canvas(kSize, kSize);
  // A 2 px margin stays clear on each side; the tile ends at 2 + 156 = 158, which is also where
  // the gradient ends.
  canvas.FillRoundedRect({2.f, 2.f, 156.f, 156.f}, 36.f, Paint::VerticalGradient(top, bottom, 2.f, 158.f));
  return canvas;
}

engine::SpritePtr OrbitGarden(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(24, 120, 128), Color::FromBytes(12, 58, 74));
  // The ring is a filled ellipse, not a band: the planet painted next hides its middle, so the
  // order of these layers matters.
  canvas.FillPolygon(shapes::Ellipse({80.f, 84.f}, 62.f, 16.f, 18.f), Color::FromBytes(250, 226, 140));
  canvas.FillCircle(
      {80.f, 80.f}, 36.f,
      Paint::VerticalGradient(Color::FromBytes(140, 226, 120), Color::FromBytes(48, 150, 86), 44.f, 116.f));
  // The front half of the ring passes over the planet.
  canvas.FillPolygon({{24.f, 100.f}, {136.f, 64.f}, {140.f, 74.f}, {30.f, 110.f}}, Color::FromBytes(250, 226, 140));
  canvas.FillPolygon(shapes::Ellipse({70.f, 64.f}, 10.f, 6.f, 35.f), Color::FromBytes(210, 250, 190));
  return canvas.ToSprite(name);
}

engine::SpritePtr TideLanterns(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(28, 36, 92), Color::FromBytes(36, 84, 150));
  canvas.FillCircle({108.f, 46.f}, 20.f, Color::FromBytes(255, 236, 170));
  canvas.FillRoundedRect({44.f, 46.f, 30.f, 40.f}, 10.f, Color::FromBytes(255, 150, 60));
  canvas.FillRoundedRect({52.f, 38.f, 14.f, 10.f}, 3.f, Color::FromBytes(120, 70, 40));
  canvas.FillCircle({59.f, 66.f}, 9.f, Color::FromBytes(255, 230, 140));
  for (int row = 0; row < 3; ++row) {
    const float y = 104.f + 16.f * static_cast<float>(row);
    // Five crests a row, with x at 12, 46, 80, 114 and 148; the rows lie 16 px apart and fade with
    // alpha 0.9, 0.7 and 0.5.
    for (float x = 12.f; x < 150.f; x += 34.f) {
      canvas.FillPolygon(shapes::ArcBand({x + 17.f, y + 8.f}, 14.f, 6.f, 20.f, 160.f),
                         Color{0.7f, 0.86f, 1.f, 0.9f - 0.2f * static_cast<float>(row)});
    }
  }
  return canvas.ToSprite(name);
}

engine::SpritePtr PebblePost(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(244, 222, 180), Color::FromBytes(214, 180, 130));
  // Stones go from the bottom up, so each one covers the upper edge of the one it rests on.
  canvas.FillPolygon(shapes::Ellipse({80.f, 122.f}, 50.f, 18.f), Color::FromBytes(110, 108, 118));
  canvas.FillPolygon(shapes::Ellipse({80.f, 92.f}, 38.f, 15.f, -6.f), Color::FromBytes(150, 146, 156));
  canvas.FillPolygon(shapes::Ellipse({80.f, 66.f}, 27.f, 12.f, 5.f), Color::FromBytes(190, 186, 194));
  // A letter resting on top.
  canvas.FillRoundedRect({60.f, 28.f, 40.f, 26.f}, 3.f, Color::white());
  // The flap is a V 4 px thick: three points along its upper edge, then the same three moved down
  // 4 px in reverse order, which keeps the outline from crossing itself.
  canvas.FillPolygon({{61.f, 30.f}, {80.f, 44.f}, {99.f, 30.f}, {99.f, 34.f}, {80.f, 48.f}, {61.f, 34.f}},
                     Color::FromBytes(220, 90, 80));
  return canvas.ToSprite(name);
}

engine::SpritePtr KiteCaravan(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(120, 200, 250), Color::FromBytes(200, 236, 255));
  const Vector2 top{88.f, 18.f}, right{128.f, 60.f}, bottom{88.f, 112.f}, left{48.f, 60.f}, middle{88.f, 60.f};
  // The four triangles meet at `middle`, and the colours alternate so that opposite quarters
  // match.
  canvas.FillPolygon({top, right, middle}, Color::FromBytes(238, 70, 70));
  canvas.FillPolygon({right, bottom, middle}, Color::FromBytes(250, 200, 60));
  canvas.FillPolygon({bottom, left, middle}, Color::FromBytes(238, 70, 70));
  canvas.FillPolygon({left, top, middle}, Color::FromBytes(250, 200, 60));
  canvas.StrokePolygon({bottom, {72.f, 128.f}}, 3.f, Color::FromBytes(80, 80, 100));
  canvas.StrokePolygon({{72.f, 128.f}, {50.f, 140.f}}, 3.f, Color::FromBytes(80, 80, 100));
  // The first bow sits exactly on the string, 12 px left of and 12 px below the kite's bottom
  // corner; each bow is a triangle opening to the left from its point.
  for (Vector2 bow : {Vector2{76.f, 124.f}, Vector2{56.f, 138.f}}) {
    canvas.FillPolygon({bow, bow + Vector2{-8.f, -6.f}, bow + Vector2{-8.f, 6.f}}, Color::FromBytes(60, 120, 220));
  }
  return canvas.ToSprite(name);
}

engine::SpritePtr LumenLoop(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(70, 30, 120), Color::FromBytes(26, 12, 60));
  // Three bands on one radius, widest first: a faint glow, the ring, then a thin highlight over
  // part of it. Painted in another order, the wide ones would cover the narrow.
  canvas.FillPolygon(shapes::ArcBand({80.f, 80.f}, 46.f, 30.f, 0.f, 360.f), Color{0.8f, 0.5f, 1.f, 0.25f});
  canvas.FillPolygon(shapes::ArcBand({80.f, 80.f}, 46.f, 14.f, 0.f, 360.f), Color::FromBytes(220, 170, 255));
  canvas.FillPolygon(shapes::ArcBand({80.f, 80.f}, 46.f, 5.f, 20.f, 160.f), Color::white());
  // The bead is centred on the ring's radius: 80 + 46 = 126.
  canvas.FillCircle({126.f, 80.f}, 10.f, Color::FromBytes(255, 240, 200));
  return canvas.ToSprite(name);
}

engine::SpritePtr MarbleMeadow(const std::string& name) {
  SpriteCanvas canvas = Tile(Color::FromBytes(150, 214, 110), Color::FromBytes(64, 150, 70));
  struct Marble {
    Vector2 at;
    float radius;
    Color colour;
  };
  const Marble marbles[] = {{{56.f, 100.f}, 26.f, Color::FromBytes(60, 120, 230)},
                            {{104.f, 104.f}, 22.f, Color::FromBytes(236, 80, 90)},
                            {{82.f, 60.f}, 24.f, Color::FromBytes(250, 190, 50)}};
  for (const Marble& m : marbles) {
    // The shadow has the marble's own radius but lies 4 px lower, so only a crescent shows below.
    // Each marble is finished before the next, so the last one overlaps the first.
    canvas.FillCircle(m.at + Vector2{0.f, 4.f}, m.radius, Color{0.f, 0.f, 0.f, 0.2f});
    canvas.FillCircle(m.at, m.radius, m.colour);
    canvas.FillCircle(m.at + Vector2{-m.radius * 0.35f, -m.radius * 0.35f}, m.radius * 0.28f,
                      Color{1.f, 1.f, 1.f, 0.7f});
  }
  return canvas.ToSprite(name);
}

using Painter = std::function<engine::SpritePtr(const std::string&)>;

// The order here is the order `Names` reports, and names must be unique because a lookup stops at
// the first match. As a local static the table is built on first use, whatever other static
// initialisers have run.
const std::vector<std::pair<std::string, Painter>>& Painters() {
  static const std::vector<std::pair<std::string, Painter>> painters{
      {"Promo/OrbitGarden", OrbitGarden}, {"Promo/TideLanterns", TideLanterns}, {"Promo/PebblePost", PebblePost},
      {"Promo/KiteCaravan", KiteCaravan}, {"Promo/LumenLoop", LumenLoop},       {"Promo/MarbleMeadow", MarbleMeadow},
  };
  return painters;
}

}  // namespace

const std::vector<std::string>& PromoIcons::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : Painters()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

engine::SpritePtr PromoIcons::Sprite(const std::string& name) {
  static std::map<std::string, engine::SpritePtr> made;
  if (auto found = made.find(name); found != made.end()) return found->second;
  for (const auto& [painterName, painter] : Painters()) {
    // The painter gets the name too, so the sprite carries the name it is cached under.
    if (painterName == name) return made[name] = painter(name);
  }
  // An unknown name is not stored, so repeated misses leave the cache as it was.
  return nullptr;
}

void PromoIcons::Register() {
  for (const std::string& name : Names()) engine::SpriteLibrary::Register(Sprite(name));
}

}  // namespace app
