/*
 * Adds up physics step times and acts once the sum passes `LifeTime`, with the registered name
 * choosing the ending.
 */
#include "world/sparks_life.h"

#include "engine/core/engine.h"
#include "world/family.h"

namespace game {

void SparksLife::on_physics_step() {
  RespawnTime += static_cast<float>(hf::delta_time());
  // A sum exactly equal to `LifeTime` still waits for another step.
  if (RespawnTime <= LifeTime) return;
  if (type_name() == "Sparks01")
    hf::destroy(object());
  else if (off)
    off->set_active(false);
}

[[maybe_unused]] static const bool registered = register_member<SparksLife>("Sparks01", {"LifeTime"}) &&
                                                register_member<SparksLife>("SparksLifeOff", {"LifeTime", "off"});

}  // namespace game
