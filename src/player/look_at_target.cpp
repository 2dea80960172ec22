/*
 * Registers the component; an unset target leaves its object unturned.
 */
#include "player/look_at_target.h"

HF_COMPONENT(game::LookAtTarget, "LookAtTarget")
