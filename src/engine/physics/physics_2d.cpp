/*
 * Answers ray casts and point queries by gathering the scene's colliders, testing each one and
 * ranking the hits by distance and hierarchy order. The public queries all end in Cast, which
 * takes its candidates from Colliders. That function filters a list shared by all casts and
 * rebuilt only when the scene or HierarchyVersion changes. A collider's place in the filtered list
 * serves as its draw order, so the walk order must survive every step.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/engine.h"
#include "engine/core/hierarchy_version.h"
#include "engine/physics/collider_2d.h"

namespace engine {
namespace {

// The range test must come first: shifting by a negative amount or by 32 and more is undefined. A
// layer outside 0 to 31 therefore matches no mask, not even AllLayers. Layer 3 with mask 8 gives 8
// >> 3 = 1, a match.
bool InMask(const GameObject& object, int layerMask) {
  return object.layer >= 0 && object.layer < 32 && ((static_cast<unsigned>(layerMask) >> object.layer) & 1u);
}

// Enabled colliders on active objects in hierarchy order (depth first, as drawn).
void Collect(const GameObject& object, int layerMask, std::vector<Collider2D*>& out) {
  // An inactive object hides its whole subtree, while a layer outside the mask skips only the
  // object's own colliders and its children are still walked.
  if (!object.activeSelf()) return;
  if (InMask(object, layerMask)) {
    for (const auto& c : object.components()) {
      if (auto* collider = ComponentCast<Collider2D>(c.get()); collider && collider->enabled()) out.push_back(collider);
    }
  }
  for (const auto& child : object.children()) Collect(*child, layerMask, out);
}

// Every collider on an object active in itself, in the same order, kept until the hierarchy
// changes: a dragged piece casts at each of its cells every motion. The layers (a plain
// field) and the enabled flags are read on each cast.
class KeptColliders {
 public:
  // The reference and the raw pointers in it hold only until the hierarchy changes, so whatever
  // adds, removes, moves or (de)activates objects or colliders has to move HierarchyVersion.
  const std::vector<Collider2D*>& Of(const Scene& scene) {
    if (scene_ != &scene || version_ != HierarchyVersion::now()) {
      scene_ = &scene;
      version_ = HierarchyVersion::now();
      all_.clear();
      for (const auto& root : scene.roots()) Collect(*root, all_);
    }
    return all_;
  }

 private:
  void Collect(const GameObject& object, std::vector<Collider2D*>& out) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
      if (auto* collider = ComponentCast<Collider2D>(c.get())) out.push_back(collider);
    }
    for (const auto& child : object.children()) Collect(*child, out);
  }

  const Scene* scene_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<Collider2D*> all_;
};

std::vector<Collider2D*> Colliders(int layerMask) {
  std::vector<Collider2D*> out;
  Engine* engine = Engine::current();
  if (!engine) return out;
  static KeptColliders kept;
  for (Collider2D* collider : kept.Of(engine->scene())) {
    if (collider->enabled() && InMask(*collider->gameObject(), layerMask)) out.push_back(collider);
  }
#if TESSARO_ASSERTS_ON
  // With asserts on, each cast also walks the scene afresh and compares content and order, which
  // exposes a change that did not move the version.
  std::vector<Collider2D*> walked;
  for (const auto& root : engine->scene().roots()) Collect(*root, layerMask, walked);
  TESSARO_ASSERT(out == walked, "the kept colliders missed a hierarchy change");
#endif
  return out;
}

RaycastHit2D MakeHit(Collider2D* collider, const ColliderHit& at) {
  return {collider, &collider->transform(), collider->gameObject(), at.point, at.normal, at.distance};
}

}  // namespace

namespace {
struct Ranked {
  RaycastHit2D hit;
  std::size_t order;  // hierarchy order: later is drawn on top
};

// Distances come out in world units because the ray is made unit length: (3, 4) has length 5 and
// becomes (0.6, 0.8). A negative distance counts as 0.
std::vector<Ranked> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  const float length = direction.Length();
  const bool pointQuery = length < 1e-6f;
  const Vector2 unit = pointQuery ? Vector2{} : direction / length;
  const float reach = std::max(0.f, distance);
  std::vector<Ranked> ranked;
  const std::vector<Collider2D*> colliders = Colliders(layerMask);
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Collider2D* collider = colliders[i];
    if (pointQuery) {
      // A point query has no surface to report, so the normal stays zero. Its hits all have
      // distance 0, which leaves the choice to hierarchy order.
      if (collider->OverlapPoint(origin)) ranked.push_back({MakeHit(collider, {0.f, origin, {}}), i});
    } else if (auto at = collider->Raycast(origin, unit, reach)) {
      ranked.push_back({MakeHit(collider, *at), i});
    }
  }
  return ranked;
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<Ranked> ranked = Cast(origin, direction, distance, layerMask);
  // Distances are compared exactly because std::sort needs a strict weak ordering, and a tolerance
  // is not transitive.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return a.order > b.order;
  });
  std::vector<RaycastHit2D> hits;
  hits.reserve(ranked.size());
  for (const Ranked& r : ranked) hits.push_back(r.hit);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  // Distances that differ by rounding only count as a tie, which the collider on top wins.
  constexpr float kTie = 1e-4f;
  const Ranked* best = nullptr;
  const std::vector<Ranked> ranked = Cast(origin, direction, distance, layerMask);
  for (const Ranked& r : ranked) {
    // With the best at 2.0, a later collider at 2.00005 replaces it as a tie, one at 2.0002 does
    // not, and one at 1.9998 wins on distance alone.
    if (!best || r.hit.distance < best->hit.distance - kTie ||
        (r.hit.distance <= best->hit.distance + kTie && r.order > best->order)) {
      best = &r;
    }
  }
  return best ? best->hit : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  return Raycast(point, {0.f, 0.f}, 0.f, layerMask).collider;
}

}  // namespace engine
