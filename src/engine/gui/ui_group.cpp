/*
 * Looks for a hiding group from an object up through its parents.
 */
#include "engine/gui/ui_group.h"

#include "engine/gui/canvas.h"

namespace hf {

HF_COMPONENT(UIGroup, "UIGroup")

bool hidden_by_group(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (const UIGroup* g : at->get_components<UIGroup>())
      if (g->is_active_and_enabled() && !g->shown()) return true;
    // Tested after the groups, so one on the canvas's own object counts.
    if (at->get_component<Canvas>()) break;
  }
  return false;
}

}  // namespace hf
