#pragma once
// What every controller of the NPC kit is: projectiles, alerts and the defender's scan tell a
// kit character from any other object by this base.
#include "engine/core/component.h"

namespace game {

struct KitCharacter : hf::Component {};

}  // namespace game
