/*
 * Registers the holder of the run activity as a component.
 */
#include "engine/fps/player_event_handler.h"

HF_COMPONENT(hf::PlayerEventHandler, "PlayerEventHandler")
