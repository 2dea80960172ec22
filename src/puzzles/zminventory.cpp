/*
 * Registers the player's lock kit as a component named "Zminventory".
 */
#include "puzzles/zminventory.h"

HF_COMPONENT(game::Zminventory, "Zminventory")
