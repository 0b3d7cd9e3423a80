/*
 * Lays out a row in two passes over one list of children. The first settles each size, writing
 * sizeDelta where the group controls it, and sums the widths and gaps; the second needs that total
 * to align the row, then walks a cursor rightwards setting local positions. No layout state is
 * kept between calls, so each rebuild starts from the children's current sizes.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// 0 left/bottom, 0.5 centre, 1 right/top, from a nine-way anchor.
float HorizontalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return 0.f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 0.5f;
    default: return 1.f;
  }
}

float VerticalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 0.f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 0.5f;
    default: return 1.f;
  }
}

}  // namespace

void HorizontalLayoutGroup::Rebuild() {
  GameObject* owner = gameObject();
  if (!owner) return;
  std::vector<GameObject*> row;
  for (const auto& child : owner->children()) {
    if (child->activeSelf() && child->transform().isRect()) row.push_back(child.get());
  }
  // Past here the row has a child, so size() - 1 cannot wrap and the division is valid.
  if (row.empty()) return;
  // Laid out right to left, the first child takes the right end, as the reading starts there.
  const bool rightToLeft = owner->transform().rightToLeft();
  if (reverseArrangement != rightToLeft) std::reverse(row.begin(), row.end());
  const float startPadding = rightToLeft ? padding.right : padding.left;

  const Vector2 parentSize = owner->transform().size();
  const Rect r = owner->transform().rect();
  const float innerLeft = r.x + startPadding;
  const float innerBottom = r.y + padding.bottom;
  const float innerWidth = r.width - padding.left - padding.right;
  const float innerHeight = r.height - padding.top - padding.bottom;
  const float gaps = spacing * static_cast<float>(row.size() - 1);
  // Inner width 320, spacing 10 and three children give (320 - 20) / 3 = 100 each.
  const float sharedWidth = std::max(0.f, (innerWidth - gaps) / static_cast<float>(row.size()));

  std::vector<Vector2> sizes;
  float total = gaps;
  for (GameObject* child : row) {
    Transform& t = child->transform();
    Vector2 size = t.size();
    // A controlled size is reached through sizeDelta, whatever the child's anchors span.
    if (childControlWidth) {
      size.x = sharedWidth;
      // The anchors already span part of the parent: for a width of 100 in a parent of 400 with
      // anchors 0 to 1, sizeDelta.x is -300.
      t.sizeDelta.x = size.x - parentSize.x * (t.anchorMax.x - t.anchorMin.x);
    }
    if (childControlHeight) {
      size.y = std::max(0.f, innerHeight);
      t.sizeDelta.y = size.y - parentSize.y * (t.anchorMax.y - t.anchorMin.y);
    }
    sizes.push_back(size);
    total += size.x;
  }

  const float share = HorizontalShare(childAlignment);
  // The slack is negative when the row is too wide, so a centred row overflows both ends equally.
  float cursor = innerLeft + (innerWidth - total) * (rightToLeft ? 1.f - share : share);
  const float vertical = VerticalShare(childAlignment);
  for (std::size_t i = 0; i < row.size(); ++i) {
    Transform& t = row[i]->transform();
    const Vector2 size = sizes[i];
    const float bottom = innerBottom + (innerHeight - size.y) * vertical;
    const float z = t.localPosition().z;
    // Local position locates the pivot, not the corner: cursor 20, width 100 and pivot 0.5 give x
    // = 70.
    t.SetLocalPosition({cursor + t.placedPivot().x * size.x, bottom + t.pivot.y * size.y, z});
    cursor += size.x + spacing;
  }
}

}  // namespace engine
