/*
 * Switches one object on and another off when an accepted collider enters, once per component. The
 * registered type name picks a table row, which holds the tag test and what becomes of the
 * trigger's own object afterwards.
 */
#include "world/trigger_on_off.h"

#include "engine/core/engine.h"
#include "world/trigger_tags.h"

namespace game {

namespace {
enum class Afterwards { destroy_self, switch_self_off };
struct Member {
  const char* name;
  bool (*accepts)(const hf::Collider&);
  Afterwards afterwards;
};
const Member members[] = {
    {"Trigger2OnOff", is_player, Afterwards::destroy_self},
    {"TT", is_player, Afterwards::switch_self_off},
    {"MonstrDead", is_monster, Afterwards::destroy_self},
};
const Member& member_for(const std::string& name) {
  for (const Member& m : members)
    if (name == m.name) return m;
  return members[0];
}
}  // namespace

void TriggerOnOff::on_trigger_enter(hf::Collider& other) {
  const Member& m = member_for(type_name());
  // Nothing here clears the flag, so a TT object that is switched on again later does not fire
  // twice.
  if (!m.accepts(other) || triggerEnter) return;
  triggerEnter = true;
  if (onl) onl->set_active(true);
  if (offl) offl->set_active(false);
  if (m.afterwards == Afterwards::destroy_self)
    hf::destroy(object());
  else
    object().set_active(false);
}

}  // namespace game

HF_COMPONENT_FAMILY(game::TriggerOnOff, "Trigger2OnOff", "TT", "MonstrDead")
