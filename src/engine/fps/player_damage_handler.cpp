/*
 * Subtracts blows from a health floored at zero and latches death.
 */
#include "engine/fps/player_damage_handler.h"

#include <algorithm>

namespace hf {

void PlayerDamageHandler::damage(const DamageInfo& damage) {
  if (dead_ || damage.amount <= 0) return;
  health = std::max(0.f, health - damage.amount);
  if (health > 0) return;
  // Set before the event, so a handler that deals more damage returns early.
  dead_ = true;
  onDeath.raise();
}

}  // namespace hf

HF_COMPONENT(hf::PlayerDamageHandler, "PlayerDamageHandler")
