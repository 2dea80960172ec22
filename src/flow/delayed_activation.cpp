/*
 * Waits for the delay listed under the component's type name, then activates its single target.
 */
#include "flow/delayed_activation.h"

#include "world/family.h"
#include "flow/object_refs.h"

namespace game {

namespace {
struct Row {
  const char* name;
  const char* field;
  double delay;
};
const Row members[] = {
    {"LW2-1", "Win", 3.5},
    {"ClearDataL1", "Batt", 2},
};
}  // namespace

void DelayedActivation::on_start() { start_sequence(activate_later()); }

hf::Sequence DelayedActivation::activate_later() {
  co_await hf::wait(row_of(members, type_name()).delay);
  set_active(target, true);
}

// Registers each name with its own field, because describe maps both Win and Batt to the same
// target.
[[maybe_unused]] static const bool registered = [] {
  for (const Row& m : members) register_member<DelayedActivation>(m.name, {m.field});
  return true;
}();

}  // namespace game
