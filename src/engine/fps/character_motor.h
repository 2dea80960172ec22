#pragma once
// A plain walking character for the demonstration scenes: the "Horizontal" and "Vertical"
// axes walk it along its own axes and "Jump" jumps, each direction with its own top speed
// (between them the limit follows an ellipse, so a diagonal is no faster than its parts).
// Scripts slow it down by lowering the speeds and take control away with can_control;
// gravity acts either way. The player uses the first-person controller instead. A `view` (a
// camera carrier that need not be under the body) is kept at `eye_height` above the feet.
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/fps/character_motion.h"

namespace hf {

class CharacterMotor final : public Component {
 public:
  float max_forward_speed = 6;
  float max_backwards_speed = 5;
  float max_sideways_speed = 5;
  bool can_control = true;
  WalkSettings walking;
  Ref<Transform> view;
  float eye_height = 1.6f;

  bool is_jumping() const { return motion_.jumping(); }
  Vec3 velocity() const { return motion_.velocity(); }

  void on_enable() override { motion_.stop(); }
  void on_frame() override;
  void on_physics_step() override;
  static void describe(Describe<CharacterMotor>& d);

 private:
  // The top speed along a direction in the character's own axes (x sideways, y forward).
  float max_speed_towards(Vec2 direction) const;

  CharacterMotion motion_;
  bool jump_asked_ = false;
};

}  // namespace hf
