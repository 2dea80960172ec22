/*
 * Registers the component; what it does is written inline in its struct.
 */
#include "player/eee.h"

HF_COMPONENT(game::EEE, "EEE")
