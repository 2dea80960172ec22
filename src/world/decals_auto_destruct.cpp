/*
 * Schedules the object's destruction once, at start, so changing destructionTime afterwards has no
 * effect.
 */
#include "world/decals_auto_destruct.h"

#include "engine/core/engine.h"

namespace game {

void DecalsAutoDestruct::on_start() { hf::destroy(object(), destructionTime); }

}  // namespace game

HF_COMPONENT(game::DecalsAutoDestruct, "DecalsAutoDestruct")
