/*
 * One sequence makes both switches, waits, then reverses them.
 */
#include "player/lom.h"

#include "flow/object_refs.h"

namespace game {

hf::Sequence Lom::hint() {
  set_active(LOMCube, false);
  set_active(SMS, true);
  co_await hf::wait(5);
  set_active(LOMCube, true);
  set_active(SMS, false);
}

}  // namespace game

HF_COMPONENT(game::Lom, "Lom")
