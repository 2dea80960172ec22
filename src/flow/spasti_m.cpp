/*
 * A pointer press switches Global on; an empty Global is passed over.
 */
#include "flow/spasti_m.h"

#include "flow/object_refs.h"

namespace game {

void SpastiM::on_pointer_down() { set_active(Global, true); }

HF_COMPONENT(SpastiM, "SpastiM")

}  // namespace game
