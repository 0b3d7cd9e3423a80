/*
 * Builds meshes for filled and sliced images and judges them by geometry: total area, positions
 * inside the rectangle, and texture coordinates. The checks do not name particular triangles, so
 * the builder may split the shape in another way and still pass.
 */
#include "engine/render/image_mesh.h"

#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Adds half the absolute cross product of two edges per triangle, so winding does not matter. The
// corners (0,0), (4,0), (0,2) give |4 * 2 - 0| / 2 = 4. Overlapping triangles count twice and show
// up as too much area.
float Area(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
    const Vector2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
    const Vector2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(ImageMeshTest, RadialFillCoversItsShareOfTheRectangle) {
  GameObject object("Image", true);
  auto* image = object.AddComponent<Image>();
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Radial360;
  const Rect rect{-40, -20, 80, 40};
  // Equal angles do not sweep equal areas of a rectangle; these amounts end on corners or
  // on the middles of sides, where the share is known exactly.
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (float amount : {0.f, 0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.f}) {
        SCOPED_TRACE(::testing::Message() << "origin " << origin << " clockwise " << clockwise << " amount " << amount);
        image->fillOrigin = origin;
        image->fillClockwise = clockwise;
        image->fillAmount = amount;
        Mesh mesh;
        BuildImageMesh(*image, rect, mesh);
        // The whole rectangle is 80 * 40 = 3200. An amount of 0.125 ends on a corner and covers a
        // triangle with legs 40 and 20, which is 400, exactly an eighth.
        EXPECT_NEAR(Area(mesh), amount * rect.width * rect.height, 1e-2f);
        for (const MeshVertex& v : mesh.vertices) {
          EXPECT_TRUE(rect.Contains(v.position));
          EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
          // v runs against y: the edge at y = -20 gets 1 and the edge at y = 20 gets 0.
          EXPECT_NEAR(v.uv.y, 1.f - (v.position.y - rect.y) / rect.height, 1e-5f);
        }
      }
    }
  }
}

TEST(ImageMeshTest, SlicedBordersShrinkTogetherWhenTheRectangleIsSmall) {
  GameObject object("Image", true);
  auto* image = object.AddComponent<Image>();
  auto sprite = std::make_shared<Sprite>();
  sprite->width = sprite->height = 30;
  sprite->pixels().resize(900);
  sprite->borderLeft = 10, sprite->borderRight = 20, sprite->borderBottom = sprite->borderTop = 5;
  image->sprite = sprite;
  image->type = Image::Type::Sliced;
  Mesh mesh;
  BuildImageMesh(*image, {0, 0, 15, 40}, mesh);  // half of the 30 units the side borders need
  float leftColumn = 1e9f;
  for (const MeshVertex& v : mesh.vertices) {
    if (v.position.x > 0 && v.position.x < 15) leftColumn = std::min(leftColumn, v.position.x);
  }
  // The side borders need 10 + 20 = 30 units but get 15, so both are halved to 5 and 10. They meet
  // at x = 5 and leave the middle column no width.
  EXPECT_FLOAT_EQ(leftColumn, 5.f);
  EXPECT_NEAR(Area(mesh), 15.f * 40.f, 1e-3f);
}

}  // namespace
}  // namespace engine
