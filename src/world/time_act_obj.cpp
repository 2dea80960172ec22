/*
 * Waits once, then switches `OBJ` on; an empty `OBJ` is skipped.
 */
#include "world/time_act_obj.h"

#include "engine/core/game_object.h"

namespace game {

hf::Sequence TimeActObj::switch_on_later() {
  co_await hf::wait(TimeOBJ);
  if (OBJ) OBJ->set_active(true);
}

}  // namespace game

HF_COMPONENT(game::TimeActObj, "TimeActObj")
