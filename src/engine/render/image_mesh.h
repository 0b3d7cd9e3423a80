#pragma once

#include "engine/core/math.h"
#include "engine/ui/image.h"

#include <vector>

namespace engine {

/// One corner of a triangle: a point in the object's local space (canvas units, y up) and
/// where it samples the sprite (u right, v down, both 0 to 1 over the whole picture).
struct MeshVertex {
  Vector2 position;
  Vector2 uv;
};

/// Triangles as a vertex list and index triples.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  /// Adds the quad spanning two corners (lower-left and upper-right) with their uvs.
  void AddQuad(Vector2 lowerLeft, Vector2 upperRight, Vector2 uvLowerLeft, Vector2 uvUpperRight);
};

/// The triangles that draw `image` in `rect` (its rectangle in local space): stretched,
/// nine-sliced by the sprite's borders (in sprite pixels, one pixel per canvas unit, shrunk
/// together when the rectangle is smaller than two borders), or filled horizontally,
/// vertically or radially up to `fillAmount`. Without a sprite the same shapes are built
/// for a plain rectangle.
void BuildImageMesh(const Image& image, Rect rect, Mesh& out);

}  // namespace engine
