#pragma once
// What the components of a character controller's object hear when a move runs into a
// collider (on_controller_hit). The pointers are valid for the length of the call.
#include "engine/core/maths.h"

namespace hf {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

struct ControllerHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;    // what was hit
  Rigidbody* rigidbody = nullptr;  // its rigid body, if it has one
  GameObject* object = nullptr;    // its object
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};            // of the surface hit, towards the controller
  // Unit direction of the sweep that met it: sideways for what stands in the way, straight
  // down for what the controller comes down on, up for a ceiling.
  Vec3 move_direction{0, 0, 0};
  float move_length = 0;           // of the whole move
};

}  // namespace hf
