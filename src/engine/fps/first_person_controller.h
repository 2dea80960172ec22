#pragma once
// The player's legs: walks the body's character controller with W A S D (the "Horizontal" and
// "Vertical" axes, which the gamepad's left stick feeds too) or the on-screen stick, runs while
// the run key, the on-screen run button or the gamepad's left trigger is held and the run
// activity lets it, jumps on "Jump", and falls. It moves in physics steps and keeps the view
// (the camera carrier, which is not under the body) at the body's eye, placed between the
// last two steps by how far the frame has got into the next one, so the picture glides even
// when frames and steps do not line up. `head_bob` (off unless switched on) rocks the view
// gently with the steps.
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/fps/character_motion.h"
#include "engine/fps/head_bob.h"
#include "engine/fps/hold_button.h"
#include "engine/fps/touch_joystick.h"
#include "engine/input/key_code.h"

namespace hf {

class CharacterController;
class PlayerEventHandler;

class FirstPersonController final : public Component {
 public:
  Ref<Transform> view;
  float eye_height = 1.6f;  // of the view above the body's origin (its feet)
  float walk_speed = 2.2f;
  float run_speed = 4.5f;
  WalkSettings walking;
  Ref<TouchJoystick> joystick;
  Ref<HoldButton> run_button;
  HeadBob head_bob;

  // A frozen player stands (and falls) but takes no orders.
  void set_frozen(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }
  bool running() const;
  const CharacterMotion& motion() const { return motion_; }

  void on_enable() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_late_frame() override;
  static void describe(Describe<FirstPersonController>& d);

 private:
  // The walk asked for: x to the right, y forward, no longer than 1.
  Vec2 move_input() const;
  void update_run(bool wants_to_run);
  void restart_from_here();
  void place_view(float seconds = 0);

  CharacterMotion motion_;
  bool frozen_ = false;
  bool jump_asked_ = false;
  // Where the body was after the last two physics steps, and how far past the last one the
  // frames have run.
  Vec3 previous_{0, 0, 0};
  Vec3 current_{0, 0, 0};
  int steps_since_frame_ = 0;
  double past_last_step_ = 0;
  Vec3 placed_from_{0, 0, 0};  // the body's point the view was last placed over
};

}  // namespace hf
