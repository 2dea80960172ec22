/*
 * Checks health every frame and, while it is zero or less, pins it at 0, moves the player to the
 * fallen layer and takes away motor control.
 */
#include "npc/player_health.h"

#include "engine/core/game_object.h"
#include "engine/fps/character_motor.h"

namespace game {

namespace {
constexpr int kFallenPlayerLayer = 9;
}

void PlayerHealth::on_frame() {
  if (health > 0) return;
  health = 0;
  object().set_layer(kFallenPlayerLayer);
  if (auto* motor = object().get_component<hf::CharacterMotor>()) motor->can_control = false;
}

HF_COMPONENT(PlayerHealth, "PlayerHealth")

}  // namespace game
