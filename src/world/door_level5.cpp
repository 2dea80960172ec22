/*
 * Registers `DoorLevel5` by name; its describe exposes no fields or ops.
 */
#include "world/door_level5.h"

HF_COMPONENT(game::DoorLevel5, "DoorLevel5")
