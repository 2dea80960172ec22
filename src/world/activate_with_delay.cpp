/*
 * Adds up frame time and compares the total with the delay.
 */
#include "world/activate_with_delay.h"

#include "engine/core/engine.h"

namespace game {

void activateWithDelay::on_frame() {
  delayTime += static_cast<float>(hf::delta_time());
  // An empty reference is skipped while the count goes on, so a target set late is activated on
  // the next frame.
  if (delayTime > delay && activateThis) activateThis->set_active_recursively(true);
}

}  // namespace game

HF_COMPONENT(game::activateWithDelay, "activateWithDelay")
