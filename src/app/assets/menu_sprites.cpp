/*
 * Draws the settings menu's icons from simple shapes and hands them out by name. A table pairs a
 * name with the function that paints it. Sprite() looks in a cache of finished sprites, and on a
 * miss runs the painter and keeps the result. Register() walks the table and goes through
 * Sprite(), so both give out the same drawings. The cache has no lock, so calls must not overlap
 * between threads.
 */
#include "app/assets/menu_sprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "app/assets/sprite_shapes.h"
#include "engine/render/sprite_canvas.h"

namespace app {

using engine::Color;
using engine::SpriteCanvas;
using engine::Vector2;
namespace names = menu_sprites;

namespace {

// Pixels a side. The painters give absolute positions for this size, with 48 as the centre, so
// changing it does not scale the icons.
constexpr int kIcon = 96;
const Color kWhite = Color::white();

void Segment(SpriteCanvas& canvas, Vector2 a, Vector2 b, float width) { canvas.StrokePolygon({a, b}, width, kWhite); }

engine::SpritePtr Close(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  Segment(canvas, {26.f, 26.f}, {70.f, 70.f}, 11.f);
  Segment(canvas, {70.f, 26.f}, {26.f, 70.f}, 11.f);
  return canvas.ToSprite(name);
}

engine::SpritePtr Speaker(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillRoundedRect({14.f, 36.f, 18.f, 24.f}, 3.f, kWhite);
  // The cone starts at x 28, inside the box that ends at 32, so no gap shows between them.
  canvas.FillPolygon({{28.f, 36.f}, {50.f, 18.f}, {50.f, 78.f}, {28.f, 60.f}}, kWhite);
  canvas.FillPolygon(shapes::ArcBand({52.f, 48.f}, 14.f, 7.f, -50.f, 50.f), kWhite);
  canvas.FillPolygon(shapes::ArcBand({52.f, 48.f}, 28.f, 7.f, -55.f, 55.f), kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Note(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillPolygon(shapes::Ellipse({30.f, 70.f}, 12.f, 9.f, -20.f), kWhite);
  canvas.FillPolygon(shapes::Ellipse({68.f, 62.f}, 12.f, 9.f, -20.f), kWhite);
  canvas.FillPolygon({{36.f, 68.f}, {42.f, 68.f}, {42.f, 22.f}, {36.f, 24.f}}, kWhite);
  canvas.FillPolygon({{74.f, 60.f}, {80.f, 60.f}, {80.f, 14.f}, {74.f, 16.f}}, kWhite);
  canvas.FillPolygon({{36.f, 24.f}, {80.f, 12.f}, {80.f, 24.f}, {36.f, 36.f}}, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Contrast(const std::string& name) {
  // A ring with its left half filled: the two looks side by side.
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillPolygon(shapes::ArcBand({48.f, 48.f}, 34.f, 7.f, 0.f, 360.f), kWhite);
  canvas.FillPolygon(shapes::HalfDisc({48.f, 48.f}, 31.f, 90.f), kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Facebook(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillRoundedRect({42.f, 34.f, 13.f, 48.f}, 2.f, kWhite);
  // The band reaches 6.5 either side of its radius, from 7 to 20. Its lower end thus covers x 42
  // to 55 and its upper end y 14 to 27, the same as the stem and the short bar; move one and the
  // others must follow.
  canvas.FillPolygon(shapes::ArcBand({62.f, 34.f}, 13.5f, 13.f, 90.f, 180.f), kWhite);
  canvas.FillRoundedRect({60.f, 14.f, 10.f, 13.f}, 2.f, kWhite);
  canvas.FillRoundedRect({32.f, 42.f, 34.f, 11.f}, 2.f, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Twitter(const std::string& name) {
  // A small bird looking right: body, head, beak, tail and a raised wing.
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillPolygon(shapes::Ellipse({44.f, 54.f}, 24.f, 17.f, 15.f), kWhite);
  canvas.FillCircle({64.f, 38.f}, 12.f, kWhite);
  canvas.FillPolygon({{72.f, 32.f}, {86.f, 30.f}, {75.f, 40.f}}, kWhite);
  // The tail's two inner points lie inside the body, so the white shapes merge into one outline.
  canvas.FillPolygon({{24.f, 50.f}, {8.f, 40.f}, {14.f, 58.f}, {26.f, 62.f}}, kWhite);
  canvas.FillPolygon({{34.f, 48.f}, {26.f, 22.f}, {54.f, 44.f}}, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Tiktok(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillCircle({38.f, 64.f}, 14.f, kWhite);
  canvas.FillRoundedRect({46.f, 16.f, 10.f, 50.f}, 2.f, kWhite);
  canvas.FillPolygon({{52.f, 16.f}, {56.f, 16.f}, {74.f, 30.f}, {74.f, 40.f}, {56.f, 30.f}}, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr MoreGames(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  for (float x : {18.f, 52.f}) {
    // The tiles cover 18 to 44 and 52 to 78, which leaves a gap of 8 and equal margins of 18.
    for (float y : {18.f, 52.f}) canvas.FillRoundedRect({x, y, 26.f, 26.f}, 7.f, kWhite);
  }
  return canvas.ToSprite(name);
}

engine::SpritePtr Star(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.FillPolygon(shapes::Star({48.f, 51.f}, 44.f, 19.f), kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr SwitchTrack(const std::string& name) {
  SpriteCanvas canvas(160, 84);
  // The radius of 41 is half the height of 82, so the ends are full half circles.
  canvas.FillRoundedRect({1.f, 1.f, 158.f, 82.f}, 41.f, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Knob(const std::string& name) {
  // A soft shadow under the disc lifts it off the track in both themes.
  SpriteCanvas canvas(84, 84);
  // Drawn first so that the disc lies on top. It ends at 45 + 39 = 84, the canvas edge, so a
  // larger or lower shadow would be cut off.
  canvas.FillCircle({42.f, 45.f}, 39.f, Color{0.f, 0.f, 0.f, 0.18f});
  canvas.FillCircle({42.f, 41.f}, 36.f, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Door(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.StrokePolygon({{20.f, 14.f}, {56.f, 14.f}, {56.f, 82.f}, {20.f, 82.f}}, 8.f, kWhite);
  // The shaft stops 6 pixels short of the tip, where the head is still about 10.7 tall and covers
  // the 8 wide end, so the point stays sharp.
  Segment(canvas, {40.f, 48.f}, {82.f, 48.f}, 8.f);
  canvas.FillPolygon({{88.f, 48.f}, {70.f, 32.f}, {70.f, 64.f}}, kWhite);
  return canvas.ToSprite(name);
}

engine::SpritePtr Warning(const std::string& name) {
  SpriteCanvas canvas(kIcon, kIcon);
  canvas.StrokePolygon({{48.f, 12.f}, {86.f, 80.f}, {10.f, 80.f}}, 8.f, kWhite);
  canvas.FillRoundedRect({44.f, 34.f, 8.f, 26.f}, 3.f, kWhite);
  canvas.FillCircle({48.f, 68.f}, 5.f, kWhite);
  return canvas.ToSprite(name);
}

// Built on first use. A new sprite needs an entry here to be found by name and registered.
const std::map<std::string, std::function<engine::SpritePtr(const std::string&)>>& Painters() {
  static const std::map<std::string, std::function<engine::SpritePtr(const std::string&)>> painters{
      {names::kClose, Close},       {names::kSpeaker, Speaker},
      {names::kNote, Note},         {names::kContrast, Contrast},
      {names::kFacebook, Facebook}, {names::kTwitter, Twitter},
      {names::kTiktok, Tiktok},     {names::kMoreGames, MoreGames},
      {names::kStar, Star},         {names::kSwitchTrack, SwitchTrack},
      {names::kKnob, Knob},         {names::kDoor, Door},
      {names::kWarning, Warning},
  };
  return painters;
}

std::map<std::string, engine::SpritePtr>& Made() {
  static std::map<std::string, engine::SpritePtr> made;
  return made;
}

}  // namespace

engine::SpritePtr MenuSprites::Sprite(const std::string& name) {
  auto& made = Made();
  if (auto found = made.find(name); found != made.end()) return found->second;
  const auto painter = Painters().find(name);
  if (painter == Painters().end()) return nullptr;
  // The painter runs before the cache entry is made, so one that throws leaves no empty entry
  // behind.
  return made[name] = painter->second(name);
}

void MenuSprites::Register() {
  for (const auto& [name, painter] : Painters()) engine::SpriteLibrary::Register(Sprite(name));
}

}  // namespace app
