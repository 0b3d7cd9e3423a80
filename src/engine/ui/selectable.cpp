/*
 * Combines a control's own flag and active state with its canvas groups, checked last.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(*gameObject());
}

}  // namespace engine
