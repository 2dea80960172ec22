/*
 * A table row, looked up by the component's type name, decides which tag fires the trigger and
 * whether the scene may fill a delete list. Registration loops over the same table, so a new row
 * adds a new kind.
 */
#include "player/use_trigger.h"

#include "engine/core/game_object.h"
#include "world/family.h"
#include "flow/object_refs.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* tag;
  bool deletes;  // has a delete list
};
const Row use_triggers[] = {
    {"TriggerKey", "Key", true},
    {"TriggerDisk", "Disk", true},
    {"TriggerMonstr", "Monstr", true},
    {"TriggerFomka", "Lom", false},
};
}  // namespace

void UseTrigger::on_trigger_enter(hf::Collider& other) {
  // A TriggerFomka looks up "Lom" here, so a collider tagged "Key" is turned away.
  if (fired_ || !other.object().compare_tag(row_of(use_triggers, type_name()).tag)) return;
  for (auto& o : objectsToSet) set_active(o, active);
  // An object on both lists is set first and then destroyed.
  for (auto& o : objectsToDelete) destroy(o);
  // Without selfDestroy, fired_ stays false and a later matching entry applies the lists again.
  if (selfDestroy) {
    fired_ = true;
    hf::destroy(object());
  }
}

[[maybe_unused]] static const bool registered = [] {
  for (const Row& r : use_triggers) {
    if (r.deletes)
      register_member<UseTrigger>(r.name, {"objectsToSet", "objectsToDelete", "active", "selfDestroy"});
    else
      register_member<UseTrigger>(r.name, {"objectsToSet", "active", "selfDestroy"});
  }
  return true;
}();

}  // namespace game
