/*
 * Throws the object behind `OBJPref` when the player is in the volume, then destroys its own
 * object.
 */
#include "world/force_obj.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "world/trigger_tags.h"

namespace game {

void ForceOBJ::on_trigger_stay(hf::Collider& other) {
  // `state` changes before the destroy, so a repeated stay call stops here. With `OBJPref` unset
  // it does not change, and a later call tries again.
  if (!is_player(other) || state != EventDoorState::awakeTrigger || !OBJPref) return;
  hf::GameObject& thrown = OBJPref->object();
  if (auto* sound = thrown.get_component<hf::AudioSource>()) sound->play_one_shot(OBJAction);
  state = EventDoorState::inTrigger;
  if (auto* body = thrown.get_component<hf::Rigidbody>()) {
    body->add_force({x, y, z});
    body->add_torque({x1, y1, z1});
  }
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::ForceOBJ, "ForceOBJ")
