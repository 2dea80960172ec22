#pragma once
// The player's camera and on-screen controls as the lock puzzles hand them over and back.
// The HUD's controls have no colliders: a button is made (not) interactable and the stick's
// TouchJoystick enabled or disabled, which is what switching their colliders means here.
#include <initializer_list>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace game {

void set_control_live(hf::GameObject* control, bool live);
void set_controls_live(std::initializer_list<hf::GameObject*> controls, bool live);
void set_camera_enabled(hf::Camera* camera, bool enabled);
// The first Camera on the active object tagged `tag` or below it; nullptr when none.
hf::Camera* camera_of_tagged(std::string_view tag);

}  // namespace game
