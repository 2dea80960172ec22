/*
 * Passes `active` to the listed objects when the player enters, skipping empty slots; without
 * `selfDestroy`, fired_ stays false and each later entry repeats it.
 */
#include "world/set_active_on_enter.h"

#include "engine/core/engine.h"
#include "world/trigger_tags.h"

namespace game {

void setActiveOnEnter::on_trigger_enter(hf::Collider& other) {
  if (!is_player(other) || fired_) return;
  for (auto& o : objectsToSet)
    if (o) o->set_active(active);
  if (selfDestroy) {
    fired_ = true;
    hf::destroy(object());
  }
}

}  // namespace game

HF_COMPONENT_FAMILY(game::setActiveOnEnter, "setActiveOnEnter", "setActiveOnEnterI")
