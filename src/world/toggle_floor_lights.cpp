/*
 * Switches two objects when the player enters, each skipped if empty; nothing marks the trigger
 * used, so every entry repeats it.
 */
#include "world/toggle_floor_lights.h"

#include "world/trigger_tags.h"

namespace game {

void toggleFloorLights::on_trigger_enter(hf::Collider& other) {
  if (!is_player(other)) return;
  if (floorToActivate) floorToActivate->set_active(true);
  if (floorToDeactivate) floorToDeactivate->set_active(false);
}

}  // namespace game

HF_COMPONENT(game::toggleFloorLights, "toggleFloorLights")
