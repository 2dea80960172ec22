/*
 * Turns the trigger's enter and exit events into one on/off state, ignoring colliders that are not
 * the player's.
 */
#include "player/trigger_effect.h"

#include "engine/render/blur.h"
#include "flow/object_refs.h"
#include "player/camera_effects.h"
#include "world/trigger_tags.h"

namespace game {

void TriggerEffect::on_trigger_enter(hf::Collider& other) {
  if (is_player(other)) set(true);
}

void TriggerEffect::on_trigger_exit(hf::Collider& other) {
  if (is_player(other)) set(false);
}

// Enter and exit both come through here, so inside() changes together with the blur and Serdce.
void TriggerEffect::set(bool on) {
  triggerEnter = on;
  switch_effect<hf::Blur>(PlayerCamera, on);
  set_active(Serdce, on);
}

}  // namespace game

HF_COMPONENT(game::TriggerEffect, "TriggerEffect")
