#pragma once
// Whether the player has control: a first-person body that is switched on and not frozen,
// whose look is not frozen and whose view has a camera switched on. Cut-scenes take control
// by freezing the player or switching its camera off.
#include "engine/fps/first_person_controller.h"

namespace hf {

bool has_control(const FirstPersonController& player);
// The scene's first first-person body that is switched on; nullptr when there is none.
FirstPersonController* scene_player();
// True when the scene has a player and it has control; without a first-person body, the body
// tagged "Player" walked by a CharacterMotor (with can_control, its look and camera as above).
bool player_in_control();

}  // namespace hf
