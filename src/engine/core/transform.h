#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Which way an interface object lays out what it holds. Right to left mirrors, as desktop
/// toolkits do, every rectangle inside it about its parent's vertical centre line: anchors,
/// pivot and the anchored x are read mirrored, so code keeps writing the left-to-right
/// values and the object lands on the other side. Pictures and glyphs are not mirrored.
enum class LayoutDirection : std::uint8_t { Inherit, LeftToRight, RightToLeft };

/// A 2D affine map (rotation, scale, translation) from an object's local space to its parent's
/// or to the world.
struct Affine2 {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f;  // column-major 2x2: x' = a*x + c*y, y' = b*x + d*y
  float tx = 0.f, ty = 0.f;

  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  [[nodiscard]] Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  [[nodiscard]] Affine2 operator*(const Affine2& o) const;
  [[nodiscard]] Affine2 Inverse() const;
};

/// Position, rotation and scale of a scene object. Interface objects carry a rectangle too
/// (anchors, pivot, anchored position, size), Unity-style: their anchored position is the
/// pivot's offset from the anchor reference point inside the parent's rectangle, so children
/// follow when the canvas changes size. World units are canvas units, y up, origin at the
/// canvas centre.
class Transform {
 public:
  Transform(GameObject& owner, bool isRect) : owner_(owner), isRect_(isRect) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] bool isRect() const { return isRect_; }
  [[nodiscard]] GameObject& gameObject() const { return owner_; }
  [[nodiscard]] Transform* parent() const;

  // Local placement.
  [[nodiscard]] Vector3 localPosition() const;
  void SetLocalPosition(Vector3 value);
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 value) { localScale_ = value; }
  /// Rotation about z in degrees, counter-clockwise.
  [[nodiscard]] float localRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }

  // World placement.
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 value);
  [[nodiscard]] Vector3 lossyScale() const;
  [[nodiscard]] Affine2 localToWorld() const;
  [[nodiscard]] Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
  [[nodiscard]] Vector2 InverseTransformPoint(Vector2 world) const { return localToWorld().Inverse().Apply(world); }

  // Rectangle (interface objects). On a plain transform these read as a zero-size rectangle.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  /// Size beyond the anchors' span; with equal anchors it is the size itself.
  Vector2 sizeDelta{100.f, 100.f};

  [[nodiscard]] Vector2 anchoredPosition() const { return anchored_.xy(); }
  void SetAnchoredPosition(Vector2 value) { anchored_.x = value.x, anchored_.y = value.y; }
  [[nodiscard]] Vector3 anchoredPosition3D() const { return anchored_; }
  void SetAnchoredPosition3D(Vector3 value) { anchored_ = value; }
  /// Actual width and height, anchors applied.
  [[nodiscard]] Vector2 size() const;
  /// The rectangle in local space (relative to the pivot).
  [[nodiscard]] Rect rect() const;
  /// Corners of the rectangle in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector2 out[4]) const;
  /// This object's own direction; `Inherit` (the default) takes the parent's.
  [[nodiscard]] LayoutDirection layoutDirection() const { return direction_; }
  void SetLayoutDirection(LayoutDirection value);
  /// Whether what this object holds is laid out right to left (its direction, or the
  /// nearest one set above it).
  [[nodiscard]] bool rightToLeft() const { return rightToLeft_; }
  /// Whether this rectangle sits mirrored in its parent (the parent lays out right to left).
  [[nodiscard]] bool mirroredInParent() const { return mirrored_; }
  /// The pivot as it is placed: mirrored with the rectangle.
  [[nodiscard]] Vector2 placedPivot() const { return mirrored_ ? Vector2{1.f - pivot.x, pivot.y} : pivot; }
  /// Brings the direction up to date with the parent's, down the whole tree below; the
  /// object calls it when it is attached, detached or moved.
  void RefreshDirection();

  /// Anchors at one point, given size and anchored position: the common authored case.
  void Place(Vector2 anchor, Vector2 anchoredPos, Vector2 sz) {
    anchorMin = anchorMax = anchor;
    SetAnchoredPosition(anchoredPos);
    sizeDelta = sz;
  }
  /// Stretch over the whole parent with the given inset on every side.
  void Stretch(float inset = 0.f) {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    SetAnchoredPosition({0.f, 0.f});
    sizeDelta = {-2 * inset, -2 * inset};
  }

 private:
  [[nodiscard]] Vector2 AnchorReference() const;
  // The anchored x as placed (mirrored with the rectangle).
  [[nodiscard]] float placedX() const { return mirrored_ ? -anchored_.x : anchored_.x; }
  // Where between the parent's left and right edges the anchor reference lies, 0 to 1.
  [[nodiscard]] float placedAnchorX() const;
  // The local-to-world map and the world z in one walk up the parents (sizes and anchors are
  // then found top down, each level from its parent's size).
  [[nodiscard]] Affine2 WorldMatrix(float& worldZ) const;

  GameObject& owner_;
  bool isRect_;
  Vector3 localPos_{};  // plain transforms
  Vector3 anchored_{};  // interface objects
  Vector3 localScale_{1.f, 1.f, 1.f};
  float rotation_ = 0.f;
  LayoutDirection direction_ = LayoutDirection::Inherit;
  bool rightToLeft_ = false;
  bool mirrored_ = false;
};

}  // namespace engine
