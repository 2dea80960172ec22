/*
 * Sets one frozen flag on both the controller and the look of a body, with a single class serving
 * two registered component names.
 */
#include "engine/fps/player_freeze.h"

#include "engine/core/engine.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/first_person_look.h"

namespace hf {

void PlayerFreeze::on_enable() {
  GameObject* body = player.get();
  if (!body)
    if (auto* controller = engine().find_first<FirstPersonController>()) body = &controller->object();
  if (!body) return;
  // The registered name picks the direction: "FreezePlayer" gives true, "UnfreezePlayer" gives
  // false.
  bool frozen = type_name() == "FreezePlayer";
  if (auto* controller = body->get_component<FirstPersonController>()) controller->set_frozen(frozen);
  if (auto* look = body->get_component<FirstPersonLook>()) look->set_frozen(frozen);
}

}  // namespace hf

HF_COMPONENT_FAMILY(hf::PlayerFreeze, "FreezePlayer", "UnfreezePlayer")
