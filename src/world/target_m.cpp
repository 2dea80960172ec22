/*
 * Sends its message once, from on_start; an empty `Target` sends nothing.
 */
#include "world/target_m.h"

#include "engine/core/game_object.h"
#include "engine/core/messages.h"

namespace game {

void TargetM::on_start() {
  if (Target) hf::send_message(*Target, TargetMessage);
}

}  // namespace game

HF_COMPONENT(game::TargetM, "TargetM")
