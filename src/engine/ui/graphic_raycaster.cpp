/*
 * Walks the active objects of a scene and gathers the graphics whose rectangles contain a world
 * point. RaycastAll collects the outermost enabled canvases, sorts them, and runs CollectHits over
 * each with one shared depth counter, so depths stay comparable between canvases. Hits are
 * gathered in drawing order and turned round at the end, which puts the topmost first.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool HasEnabled(const GameObject& object, const auto& predicate) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [&](const auto& c) { return c->enabled() && predicate(c.get()); });
}

const Canvas* EnabledCanvas(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* canvas = ComponentCast<const Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

// Canvases not nested in another canvas: a nested one draws as part of its parent. Nothing
// under an inactive object takes hits, so its subtree is not searched.
void CollectRootCanvases(const GameObject& object, std::vector<const GameObject*>& out) {
  if (!object.activeSelf()) return;
  if (EnabledCanvas(object)) {
    out.push_back(&object);
    // Stopping here leaves a nested canvas to CollectHits, which walks it like any other child, so
    // its own sortingOrder plays no part.
    return;
  }
  for (const auto& child : object.children()) CollectRootCanvases(*child, out);
}

void CollectHits(const GameObject& object, Vector2 point, int& depth, std::vector<RaycastResult>& hits) {
  if (!object.activeSelf()) return;
  const bool blocked = HasEnabled(object, [](const Component* c) {
    auto* group = ComponentCast<const CanvasGroup>(c);
    return group && !group->blocksRaycasts;
  });
  // The whole subtree is dropped, so a nested group with blocksRaycasts on cannot bring its
  // children back.
  if (blocked) return;
  for (const auto& c : object.components()) {
    auto* graphic = ComponentCast<Graphic>(c.get());
    if (!graphic) continue;
    // The number is taken before the filters, so a skipped graphic uses one up too: with A, B (not
    // a target) and C in a row, hits on A and C get depths 0 and 2.
    const int order = depth++;
    if (!graphic->enabled() || !graphic->raycastTarget) continue;
    if (!GraphicRaycaster::RectContains(object, point)) continue;
    hits.push_back({const_cast<GameObject*>(&object), graphic, point, {}, order});
  }
  for (const auto& child : object.children()) CollectHits(*child, point, depth, hits);
}

}  // namespace

bool GraphicRaycaster::RectContains(const GameObject& object, Vector2 worldPoint) {
  const Transform& t = object.transform();
  const Affine2 m = t.localToWorld();
  // A rectangle scaled to nothing covers no point (its inverse would map all onto its pivot).
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  return t.rect().Contains(m.Inverse().Apply(worldPoint));
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const Scene& scene, Vector2 worldPoint) {
  std::vector<const GameObject*> canvases;
  for (const auto& root : scene.roots()) CollectRootCanvases(*root, canvases);
  // A stable sort keeps canvases of equal sortingOrder in hierarchy order. EnabledCanvas is not
  // null here, since only objects that have one were collected.
  std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
    return EnabledCanvas(*a)->sortingOrder < EnabledCanvas(*b)->sortingOrder;
  });
  std::vector<RaycastResult> hits;
  int depth = 0;
  for (const GameObject* canvas : canvases) {
    if (canvas->activeInHierarchy()) CollectHits(*canvas, worldPoint, depth, hits);
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace engine
