/*
 * Applies `active` to its own object once, as the component starts.
 */
#include "world/set_active_on_awake.h"

namespace game {

void setActiveOnAwake::on_start() { object().set_active(active); }

}  // namespace game

HF_COMPONENT(game::setActiveOnAwake, "setActiveOnAwake")
