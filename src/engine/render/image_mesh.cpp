/*
 * Turns an image and its rectangle into triangles appended to a mesh. The entry point at the
 * bottom picks one route: nine patches for a sliced sprite, a cropped quad or a fan for a filled
 * image, and one stretched quad otherwise. Apart from the sliced grid, points are worked out in
 * 0..1 coordinates of the rectangle and mapped to position and uv together, so a partial fill
 * crops the picture instead of squeezing it. Nothing here clears the mesh, so new indices are
 * offset by the vertices already in it.
 */
#include "engine/render/image_mesh.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

// Local point and uv of a point given in the rectangle's own 0..1 coordinates (y up).
MeshVertex At(Rect rect, Vector2 unit) {
  return {{rect.x + rect.width * unit.x, rect.y + rect.height * unit.y}, {unit.x, 1.f - unit.y}};
}

// Shortens whichever side is too long for the sprite's shape and shares the spare length out by
// the pivot. A 100x50 sprite in a 300x100 rectangle at x 0 with pivot 0.5 becomes 200 wide at x
// 50. Empty sizes return early, which keeps the divisions below valid.
Rect PreserveAspect(Rect rect, const Sprite& sprite, Vector2 pivot) {
  if (sprite.width <= 0 || sprite.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  if (rect.width / rect.height > spriteAspect) {
    const float width = rect.height * spriteAspect;
    rect.x += (rect.width - width) * pivot.x;
    rect.width = width;
  } else {
    const float height = rect.width / spriteAspect;
    rect.y += (rect.height - height) * pivot.y;
    rect.height = height;
  }
  return rect;
}

void BuildSliced(const Sprite& sprite, Rect rect, Mesh& out) {
  float left = sprite.borderLeft, right = sprite.borderRight;
  float bottom = sprite.borderBottom, top = sprite.borderTop;
  if (left + right > rect.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    const float k = rect.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0) {
    const float k = rect.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const float sw = static_cast<float>(sprite.width), sh = static_cast<float>(sprite.height);
  const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  // The uvs use the unscaled borders, so a shrunk corner still shows its whole piece of the
  // sprite.
  const std::array<float, 4> us{0.f, sprite.borderLeft / sw, 1.f - sprite.borderRight / sw, 1.f};
  const std::array<float, 4> vs{1.f, 1.f - sprite.borderBottom / sh, sprite.borderTop / sh, 0.f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Missing borders and a squeezed-out middle leave columns or rows without extent; they add
      // no quad.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      out.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
    }
  }
}

// Where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdge(float degrees) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  // Stretches the direction until its larger component is 0.5, so 0 degrees gives (1, 0.5) and 45
  // degrees the corner (1, 1). The larger of the two is never near zero.
  const float reach = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * reach, 0.5f + s * reach};
}

void BuildRadial(const Image& image, Rect rect, float amount, Mesh& out) {
  static constexpr std::array<float, 4> kOriginAngle{270.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
  const float start = kOriginAngle[static_cast<std::size_t>(std::clamp(image.fillOrigin, 0, 3))];
  const float sign = image.fillClockwise ? -1.f : 1.f;
  const float sweep = 360.f * amount;
  // Corners of the square passed on the way become fan points, so every edge stays straight.
  std::vector<float> steps{0.f};
  for (float corner : {45.f, 135.f, 225.f, 315.f}) {
    // Degrees travelled from the start before this corner is met; adding 720 keeps fmod's input
    // positive. Clockwise from the bottom (270), the corner at 225 comes after 45, so a quarter
    // fill has steps 0, 45 and 90.
    const float progress = std::fmod(((corner - start) * sign) + 720.f, 360.f);
    if (progress > 0.f && progress < sweep) steps.push_back(progress);
  }
  steps.push_back(sweep);
  // Corners were added by angle, not in order of travel; unsorted, the fan would fold over itself.
  std::sort(steps.begin(), steps.end());
  const int centre = static_cast<int>(out.vertices.size());
  out.vertices.push_back(At(rect, {0.5f, 0.5f}));
  for (float progress : steps) out.vertices.push_back(At(rect, SquareEdge(start + sign * progress)));
  for (int i = 0; i + 1 < static_cast<int>(steps.size()); ++i) {
    out.indices.insert(out.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  }
}

void BuildFilled(const Image& image, Rect rect, Mesh& out) {
  const float amount = Clamp01(image.fillAmount);
  if (amount <= 0.f) return;
  Vector2 low{0.f, 0.f}, high{1.f, 1.f};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == 1)
        low.x = 1.f - amount;
      else
        high.x = amount;
      break;
    case Image::FillMethod::Vertical:
      if (image.fillOrigin == 1)
        low.y = 1.f - amount;
      else
        high.y = amount;
      break;
    case Image::FillMethod::Radial360:
      // A full circle is the whole rectangle, so it takes the plain quad below.
      if (amount < 1.f) {
        BuildRadial(image, rect, amount, out);
        return;
      }
      break;
  }
  const MeshVertex a = At(rect, low), b = At(rect, high);
  out.AddQuad(a.position, b.position, a.uv, b.uv);
}

}  // namespace

void Mesh::AddQuad(Vector2 lowerLeft, Vector2 upperRight, Vector2 uvLowerLeft, Vector2 uvUpperRight) {
  // Corners from the top left, clockwise on screen, split along the top-left diagonal: SDL's
  // software renderer draws a quad laid out like this as one blit instead of two triangles,
  // more than ten times faster.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back({{lowerLeft.x, upperRight.y}, {uvLowerLeft.x, uvUpperRight.y}});
  vertices.push_back({upperRight, uvUpperRight});
  vertices.push_back({{upperRight.x, lowerLeft.y}, {uvUpperRight.x, uvLowerLeft.y}});
  vertices.push_back({lowerLeft, uvLowerLeft});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void BuildImageMesh(const Image& image, Rect rect, Mesh& out) {
  const Sprite* sprite = image.sprite.get();
  const Vector2 pivot = image.gameObject() ? image.transform().placedPivot() : Vector2{0.5f, 0.5f};
  // The size checks protect the divisions by sprite size in BuildSliced; an image that fails them
  // falls through to a stretched quad.
  if (image.type == Image::Type::Sliced && sprite && sprite->sliced() && sprite->width > 0 && sprite->height > 0) {
    BuildSliced(*sprite, rect, out);
    return;
  }
  // Comes before the fill, so the fill amount is measured on the fitted rectangle; sliced images
  // have already returned and ignore the aspect.
  if (image.preserveAspect && sprite) rect = PreserveAspect(rect, *sprite, pivot);
  if (image.type == Image::Type::Filled) {
    BuildFilled(image, rect, out);
    return;
  }
  const MeshVertex a = At(rect, {0.f, 0.f}), b = At(rect, {1.f, 1.f});
  out.AddQuad(a.position, b.position, a.uv, b.uv);
}

}  // namespace engine
