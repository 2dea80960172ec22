/*
 * Schedules its own object's destruction at creation, with deadTime as the delay.
 */
#include "flow/bl_dead_time.h"

#include "engine/core/engine.h"

namespace game {

void BL_DeadTime::on_create() { hf::destroy(object(), deadTime); }

HF_COMPONENT(BL_DeadTime, "BL_DeadTime")

}  // namespace game
