/*
 * Registers the component under its name; the fields are in the header.
 */
#include "world/scale_this_timed.h"

HF_COMPONENT(game::scaleThisTimed, "scaleThisTimed")
