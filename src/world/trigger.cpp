/*
 * Registers the relay under its dotted name; its handlers are in the header.
 */
#include "world/trigger.h"

HF_COMPONENT(game::Utility::Trigger, "Utility.Trigger")
