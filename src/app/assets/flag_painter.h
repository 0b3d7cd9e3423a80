#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_canvas.h"

namespace app {

/// Draws a flag on a 3:2 sprite in flag units: the height is 1, the width 1.5, the origin at
/// the top-left corner with y down. Every language's flag shares the shape, so the picker's
/// buttons line up; designs keep their own proportions inside it.
class FlagPainter {
 public:
  /// A flag `height` pixels high.
  explicit FlagPainter(int height);

  static constexpr float kWidth = 1.5f;

  /// The whole flag in one colour.
  void Field(engine::Color color);
  /// Equal horizontal stripes, top to bottom, each `weights[i]` parts high (equal when
  /// no weights are given).
  void HorizontalStripes(std::initializer_list<engine::Color> colors, std::initializer_list<float> weights = {});
  /// Equal vertical stripes, hoist to fly.
  void VerticalStripes(std::initializer_list<engine::Color> colors);
  void Box(float x0, float y0, float x1, float y1, engine::Color color);
  void Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
  void Disc(engine::Vector2 centre, float radius, engine::Color color);
  /// A straight band of `width` from `from` to `to`, square ends.
  void Bar(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color);
  /// A bent band of `width` through `points`, with round joints and ends (legs, tails).
  void Limb(const std::vector<engine::Vector2>& points, float width, engine::Color color);
  /// A line of `width` along the closed outline `points`.
  void Outline(const std::vector<engine::Vector2>& points, float width, engine::Color color);
  /// A star of `points` points; `degrees` turns it clockwise from pointing up.
  void Star(engine::Vector2 centre, float radius, engine::Color color, float degrees = 0.f, int points = 5,
            float innerRatio = 0.382f);
  /// The Nordic cross: bars `width` wide centred at x = `centreX` and y = 0.5.
  void NordicCross(float centreX, float width, engine::Color color);
  /// A shield: straight top and sides, rounded bottom; `points` lie on its outline.
  [[nodiscard]] static std::vector<engine::Vector2> Shield(engine::Vector2 topLeft, float width, float height);
  /// `polygon` cut to the inside of the convex `clip` (both in flag units).
  [[nodiscard]] static std::vector<engine::Vector2> ClipTo(const std::vector<engine::Vector2>& polygon,
                                                           const std::vector<engine::Vector2>& clip);
  /// A circle as a polygon, for clipping.
  [[nodiscard]] static std::vector<engine::Vector2> CirclePoints(engine::Vector2 centre, float radius, int steps = 40);

  /// The picture with a faint edge, so a white flag still shows its shape on a white button.
  [[nodiscard]] engine::SpritePtr ToSprite(const std::string& name);

 private:
  [[nodiscard]] engine::Vector2 Px(engine::Vector2 p) const { return p * scale_; }
  [[nodiscard]] std::vector<engine::Vector2> Px(const std::vector<engine::Vector2>& points) const;

  float scale_;
  engine::SpriteCanvas canvas_;
};

}  // namespace app
