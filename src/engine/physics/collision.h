#pragma once
// What a component hears when its collider starts touching another (on_collision). The
// pointers are valid for the length of the call.
#include <vector>

#include "engine/core/maths.h"

namespace hf {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  // pushes this collider away from the other one
  Collider* this_collider = nullptr;
  Collider* other_collider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other side
  GameObject* object = nullptr;    // its object
  Rigidbody* rigidbody = nullptr;  // its rigid body, if it has one
  std::vector<ContactPoint> contacts;
  Vec3 relative_velocity{0, 0, 0};  // this side's velocity minus the other's, just before impact
  float relative_speed() const { return glm::length(relative_velocity); }
};

}  // namespace hf
