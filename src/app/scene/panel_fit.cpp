/*
 * Resizes the panel and shifts its direct children whenever the optional control's visibility
 * changes.
 */
#include "app/scene/panel_fit.h"

#include "engine/core/game_object.h"

namespace app {

void PanelFit::Fit() {
  const bool shrink = optional && !optional->activeSelf();
  // The changes below are relative, so they may run only once per switch; repeated each frame,
  // they would keep shrinking or growing the panel.
  if (shrink == shrunk_) return;
  shrunk_ = shrink;
  const float change = shrink ? -band : band;
  engine::Transform& panel = transform();
  panel.sizeDelta.y += change;
  for (const auto& child : gameObject()->children()) {
    engine::Transform& placed = child->transform();
    engine::Vector2 at = placed.anchoredPosition();
    at.y += change / 2.f;  // the top edge moves by half the change
    placed.SetAnchoredPosition(at);
  }
}

}  // namespace app
