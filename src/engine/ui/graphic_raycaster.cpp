/*
 * Finds the interface graphics under a world point and returns them topmost first. A hit-test goes
 * through a process-wide cache that lists graphics in drawing order with the canvas groups that
 * gate them, and rebuilds it when the scene or the hierarchy version differs from the last call. A
 * plain recursive walk over the scene gives the reference answer, and an assertion compares the
 * two. Both paths must therefore number, skip and order graphics identically, so a rule changed in
 * one has to change in the other.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/hierarchy_version.h"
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
  // An object whose canvas is disabled does not end the search, so an enabled canvas below it can
  // still count as a root.
  if (EnabledCanvas(object)) {
    out.push_back(&object);
    return;
  }
  for (const auto& child : object.children()) CollectRootCanvases(*child, out);
}

// Visits an object before its children and siblings in order, so a later hit is drawn over an
// earlier one. A blocking group ends the visit before `depth` moves, leaving no gap in the numbers
// for its subtree.
void CollectHits(const GameObject& object, Vector2 point, int& depth, std::vector<RaycastResult>& hits) {
  if (!object.activeSelf()) return;
  const bool blocked = HasEnabled(object, [](const Component* c) {
    auto* group = ComponentCast<const CanvasGroup>(c);
    return group && !group->blocksRaycasts;
  });
  if (blocked) return;
  for (const auto& c : object.components()) {
    auto* graphic = ComponentCast<Graphic>(c.get());
    if (!graphic) continue;
    // The number is taken before the tests below, so graphics that cannot be hit use one up too.
    // With a panel, a label that is no raycast target and a button, a point over all three gives
    // depths 0 and 2.
    const int order = depth++;
    if (!graphic->enabled() || !graphic->raycastTarget) continue;
    if (!GraphicRaycaster::RectContains(object, point)) continue;
    hits.push_back({const_cast<GameObject*>(&object), graphic, point, {}, order});
  }
  for (const auto& child : object.children()) CollectHits(*child, point, depth, hits);
}

// The walk above, by the book: what the cache must agree with.
std::vector<RaycastResult> WalkForHits(const Scene& scene, Vector2 worldPoint) {
  std::vector<const GameObject*> canvases;
  for (const auto& root : scene.roots()) CollectRootCanvases(*root, canvases);
  // Canvases of equal order keep their scene order, so the later one ends up on top.
  // `EnabledCanvas` is not null here because only objects with an enabled canvas were collected.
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

// Every graphic the walk would meet, in its order, with the enabled canvas groups above it
// (its own object's included), kept while the hierarchy is unchanged. What a plain field can
// change without a hierarchy change (a group's `blocksRaycasts`, a graphic's
// `raycastTarget`, a canvas's `sortingOrder`, where things are) is looked at on each hit-test.
class HitCandidates {
 public:
  // The lists hold raw pointers, valid only while the version stands still. Destroying, activating
  // or reparenting an object, or switching a group or canvas on or off, has to change the version
  // to be noticed here.
  void Refresh(const Scene& scene) {
    if (scene_ == &scene && version_ == HierarchyVersion::now()) return;
    scene_ = &scene;
    version_ = HierarchyVersion::now();
    canvases_.clear();
    graphics_.clear();
    groups_.clear();
    std::vector<const GameObject*> roots;
    for (const auto& root : scene.roots()) CollectRootCanvases(*root, roots);
    std::vector<const CanvasGroup*> above;
    for (const GameObject* canvas : roots) {
      const std::size_t first = graphics_.size();
      Collect(*canvas, above);
      canvases_.push_back({canvas, EnabledCanvas(*canvas), first, graphics_.size()});
    }
  }

  [[nodiscard]] std::vector<RaycastResult> HitsAt(Vector2 point) const {
    std::vector<const CanvasRange*> order;
    order.reserve(canvases_.size());
    for (const CanvasRange& range : canvases_) order.push_back(&range);
    // Sorts pointers and leaves `canvases_` in scene order, so ties fall as in the walk. If ranges
    // [0,3) and [3,5) have orders 1 and 0, the second range takes depths 0 and 1 and the first 2
    // to 4.
    std::stable_sort(order.begin(), order.end(), [](const CanvasRange* a, const CanvasRange* b) {
      return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (const CanvasRange* range : order) {
      if (!range->object->activeInHierarchy()) continue;
      for (std::size_t i = range->first; i < range->end; ++i) {
        const Candidate& candidate = graphics_[i];
        const bool blocked = std::any_of(groups_.begin() + static_cast<std::ptrdiff_t>(candidate.groupsFirst),
                                         groups_.begin() + static_cast<std::ptrdiff_t>(candidate.groupsEnd),
                                         [](const CanvasGroup* group) { return !group->blocksRaycasts; });
        // Skipped before `depth` is raised, as the walk never reaches graphics under a blocking
        // group.
        if (blocked) continue;
        const int at = depth++;
        Graphic* graphic = candidate.graphic;
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        if (!GraphicRaycaster::RectContains(*candidate.object, point)) continue;
        hits.push_back({candidate.object, graphic, point, {}, at});
      }
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
  }

 private:
  struct Candidate {
    GameObject* object;
    Graphic* graphic;
    std::size_t groupsFirst, groupsEnd;
  };
  struct CanvasRange {
    const GameObject* object;
    const Canvas* canvas;
    std::size_t first, end;
  };

  // `above` works as a stack of the enabled groups from the canvas down to this object; each
  // return path cuts it back to `outer` so that siblings do not inherit them.
  void Collect(const GameObject& object, std::vector<const CanvasGroup*>& above) {
    if (!object.activeSelf()) return;
    const std::size_t outer = above.size();
    for (const auto& c : object.components()) {
      auto* group = ComponentCast<const CanvasGroup>(c.get());
      if (group && group->enabled()) above.push_back(group);
    }
    const std::size_t groupsFirst = groups_.size();
    // Without a graphic there is no candidate to need a slice of `groups_`, but the children still
    // get this object's groups through `above`.
    if (!std::any_of(object.components().begin(), object.components().end(),
                     [](const auto& c) { return ComponentCast<Graphic>(c.get()) != nullptr; })) {
      for (const auto& child : object.children()) Collect(*child, above);
      above.resize(outer);
      return;
    }
    // Graphics on one object share one slice. Group A on a panel and B on its child give the
    // child's graphics a slice holding A, then B.
    groups_.insert(groups_.end(), above.begin(), above.end());
    for (const auto& c : object.components()) {
      if (auto* graphic = ComponentCast<Graphic>(c.get())) {
        graphics_.push_back({const_cast<GameObject*>(&object), graphic, groupsFirst, groups_.size()});
      }
    }
    for (const auto& child : object.children()) Collect(*child, above);
    above.resize(outer);
  }

  const Scene* scene_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<CanvasRange> canvases_;
  std::vector<Candidate> graphics_;
  std::vector<const CanvasGroup*> groups_;
};

// Differing lengths count as unequal. The point is not compared, since both lists are made from
// the same one.
bool SameHits(const std::vector<RaycastResult>& a, const std::vector<RaycastResult>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RaycastResult& x, const RaycastResult& y) {
    return x.gameObject == y.gameObject && x.graphic == y.graphic && x.depth == y.depth;
  });
}

}  // namespace

// Takes the point into the object's local space, so a rotated or scaled rectangle is tested by its
// true shape, not its bounding box.
bool GraphicRaycaster::RectContains(const GameObject& object, Vector2 worldPoint) {
  const Transform& t = object.transform();
  const Affine2 m = t.localToWorld();
  // A rectangle scaled to nothing covers no point (its inverse would map all onto its pivot).
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  return t.rect().Contains(m.Inverse().Apply(worldPoint));
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const Scene& scene, Vector2 worldPoint) {
  // The hierarchy is walked again only when it changed: a drag hit-tests every motion.
  static HitCandidates candidates;
  candidates.Refresh(scene);
  std::vector<RaycastResult> hits = candidates.HitsAt(worldPoint);
  TESSARO_ASSERT(SameHits(hits, WalkForHits(scene, worldPoint)), "the hit-test cache missed a hierarchy change");
  return hits;
}

}  // namespace engine
