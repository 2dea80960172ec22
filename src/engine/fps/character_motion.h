#pragma once
// How a walking character moves its controller in one physics step: it speeds up or slows
// down towards the ground speed it wants (less sharply in the air), jumps off the ground when
// asked, falls under gravity, keeps pressed to the ground while standing so that ramps and
// stairs down are followed rather than bounced off, and loses its rise on hitting a ceiling.
// The player's controller and the simpler character motor both walk this way.
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class CharacterController;

struct WalkSettings {
  float acceleration = 25;    // m/s² towards the wanted speed on the ground
  float air_control = 0.3f;   // the share of that acceleration in the air
  float jump_speed = 3.5f;    // m/s upwards when a jump starts (about 0.6 m high)
  float gravity_multiplier = 1;
  float stick_to_ground = 2;  // m/s downwards while on the ground

  static void describe(Describe<WalkSettings>& d) {
    d.field("acceleration", &WalkSettings::acceleration);
    d.field("air_control", &WalkSettings::air_control);
    d.field("jump_speed", &WalkSettings::jump_speed);
    d.field("gravity_multiplier", &WalkSettings::gravity_multiplier);
    d.field("stick_to_ground", &WalkSettings::stick_to_ground);
  }
};

class CharacterMotion {
 public:
  // One step of `dt` seconds towards the horizontal velocity `wanted` (its y is ignored).
  void step(CharacterController& controller, const WalkSettings& settings, Vec3 wanted, bool jump,
            float dt);
  // Standing still, as after a teleport or a long absence.
  void stop() { velocity_ = {0, 0, 0}, jumping_ = false; }

  Vec3 velocity() const { return velocity_; }
  // From the jump until the character stands on the ground again.
  bool jumping() const { return jumping_; }

 private:
  Vec3 velocity_{0, 0, 0};
  bool jumping_ = false;
};

}  // namespace hf
