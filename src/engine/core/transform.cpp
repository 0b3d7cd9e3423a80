/*
 * Works out where objects and interface rectangles lie from the values stored on each one. Sizes,
 * positions and matrices are not cached but found from the parents at every call, so moving or
 * resizing a parent shows at the next read. The layout direction is the exception: it is stored,
 * and `RefreshDirection` must run when the parent changes. `WorldMatrix` repeats the rules of
 * `size`, `rect`, `AnchorReference` and `localPosition` in one loop, so a change to one of those
 * must be made there too.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {

// The product applies `o` first and then this map, so a parent's world map goes on the left of the
// child's local one.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  // A zero scale on either axis has no inverse. The all-zero map returned instead sends every
  // point to the origin and avoids a division by zero.
  if (std::fabs(det) < 1e-12f) return Affine2{0, 0, 0, 0, 0, 0};
  Affine2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the translation after the scale: with scale 2 and `tx` 10, the inverse has scale 0.5
  // and `tx` -5, which takes 14 back to 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// Under a parent 400 wide, anchors from 0 to 1 with a `sizeDelta` of -20 give 380. Without a
// rectangle as parent there is no span to add, so `sizeDelta` is the size.
Vector2 Transform::size() const {
  if (!isRect_) return {0.f, 0.f};
  const Transform* p = parent();
  if (!p || !p->isRect_) return sizeDelta;
  const Vector2 ps = p->size();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect Transform::rect() const {
  const Vector2 s = size();
  const Vector2 placed = placedPivot();
  // At width 100, a pivot x of 0.2 puts the left edge at -20, or at -80 when mirrored, where the
  // pivot is placed at 0.8.
  return {-placed.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void Transform::SetLayoutDirection(LayoutDirection value) {
  if (direction_ == value) return;
  direction_ = value;
  RefreshDirection();
}

void Transform::RefreshDirection() {
  const Transform* p = parent();
  const bool parentRightToLeft = p && p->rightToLeft_;
  // Mirroring follows the parent's direction, not this object's own, and needs a rectangle on both
  // sides.
  const bool mirrored = parentRightToLeft && isRect_ && p->isRect_;
  const bool rightToLeft =
      direction_ == LayoutDirection::Inherit ? parentRightToLeft : direction_ == LayoutDirection::RightToLeft;
  if (mirrored == mirrored_ && rightToLeft == rightToLeft_) return;
  mirrored_ = mirrored;
  const bool changed = rightToLeft != rightToLeft_;
  rightToLeft_ = rightToLeft;
  // Children read just `rightToLeft_` from here, so the walk ends where it is unchanged. A child
  // with its own direction thus shields everything below it.
  if (!changed) return;
  for (const auto& child : owner_.children()) child->transform().RefreshDirection();
}

float Transform::placedAnchorX() const {
  // With separate anchors the reference lies at the pivot's share of their span: anchors 0.2 and
  // 0.6 with pivot 0.5 give 0.4, or 0.6 mirrored.
  const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  return mirrored_ ? 1.f - ax : ax;
}

Vector2 Transform::AnchorReference() const {
  const Transform* p = parent();
  if (!p || !p->isRect_) return {0.f, 0.f};
  const Rect pr = p->rect();
  const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {pr.x + pr.width * placedAnchorX(), pr.y + pr.height * ay};
}

Vector3 Transform::localPosition() const {
  if (!isRect_) return localPos_;
  const Vector2 ref = AnchorReference();
  return {ref.x + placedX(), ref.y + anchored_.y, anchored_.z};
}

// Inverse of `localPosition`: with the reference at 100, a value of 70 stores an anchored x of
// -30, or 30 when mirrored, since reading flips the sign again.
void Transform::SetLocalPosition(Vector3 value) {
  if (!isRect_) {
    localPos_ = value;
    return;
  }
  const Vector2 ref = AnchorReference();
  const float x = value.x - ref.x;
  anchored_ = {mirrored_ ? -x : x, value.y - ref.y, value.z};
}

Affine2 Transform::WorldMatrix(float& worldZ) const {
  constexpr int kDeepest = 64;
  const Transform* chain[kDeepest];
  int depth = 0;
  for (const Transform* t = this; t; t = t->parent()) {
    // Reached with more than 64 levels. Each recursion drops one level until the remaining chain
    // fits the array.
    if (depth == kDeepest) {
      // Deeper than any real interface: the plain recursive reading of the same rules.
      const Vector3 lp = localPosition();
      const float rad = rotation_ * std::numbers::pi_v<float> / 180.f;
      const float cs = std::cos(rad), sn = std::sin(rad);
      const Affine2 local{cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y, lp.x, lp.y};
      const Transform* p = parent();
      float parentZ = 0.f;
      const Affine2 parentWorld = p ? p->WorldMatrix(parentZ) : Affine2{};
      worldZ = lp.z + parentZ;
      return p ? parentWorld * local : local;
    }
    chain[depth++] = t;
  }
  Affine2 world;
  float zs[kDeepest];
  const Transform* parentRect = nullptr;  // the parent when it is a rectangle
  Vector2 parentSize;
  // From the root down to this object, because a stretched rectangle needs its parent's finished
  // size.
  for (int i = depth - 1; i >= 0; --i) {
    const Transform& t = *chain[i];
    Vector2 size;
    Vector3 lp = t.localPos_;
    if (t.isRect_) {
      size = t.sizeDelta;
      Vector2 ref;
      if (parentRect) {
        size = {parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x,
                parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y};
        const Rect pr{-parentRect->placedPivot().x * parentSize.x, -parentRect->pivot.y * parentSize.y, parentSize.x,
                      parentSize.y};
        const float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
        ref = {pr.x + pr.width * t.placedAnchorX(), pr.y + pr.height * ay};
      }
      lp = {ref.x + t.placedX(), ref.y + t.anchored_.y, t.anchored_.z};
    }
    float cs = 1.f, sn = 0.f;
    if (t.rotation_ != 0.f) {
      const float rad = t.rotation_ * std::numbers::pi_v<float> / 180.f;
      cs = std::cos(rad), sn = std::sin(rad);
    }
    const Affine2 local{
        cs * t.localScale_.x, sn * t.localScale_.x, -sn * t.localScale_.y, cs * t.localScale_.y, lp.x, lp.y};
    world = i == depth - 1 ? local : world * local;
    zs[i] = lp.z;
    // A plain transform breaks the chain of rectangles: one directly below it takes `sizeDelta` as
    // its size and the plain origin as its reference.
    parentRect = t.isRect_ ? &t : nullptr;
    parentSize = size;
  }
  // Summed from this object up, as its own z plus each parent's.
  worldZ = 0.f;
  for (int i = 0; i < depth; ++i) worldZ += zs[i];
  return world;
}

Affine2 Transform::localToWorld() const {
  float z = 0.f;
  return WorldMatrix(z);
}

Vector3 Transform::position() const {
  float z = 0.f;
  const Affine2 m = WorldMatrix(z);
  return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 value) {
  const Transform* p = parent();
  Vector2 local = value.xy();
  float z = value.z;
  if (p) {
    local = p->localToWorld().Inverse().Apply(local);
    // World z is a plain sum, untouched by scale or rotation, so subtracting the parent's is
    // enough.
    z -= p->position().z;
  }
  SetLocalPosition({local.x, local.y, z});
}

// Multiplies the scales axis by axis and ignores rotation, so below a rotated, unevenly scaled
// parent it differs from the scale in `localToWorld`.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) {
    const Vector3 ps = p->localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
  const Rect r = rect();
  const Affine2 m = localToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace engine
