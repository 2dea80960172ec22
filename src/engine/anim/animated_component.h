#pragma once
// A component whose clips the AnimationSystem plays: Animation and Animator. While it is
// enabled on an active object it is in the system's list, and the system calls `animate`
// once a frame (after sequences, before on_late_frame), or once a physics step when
// `animate_physics` is set (so what it moves is in place for the simulation).
#include "engine/core/component.h"

namespace hf {

class AnimatedComponent : public Component {
 public:
  bool animate_physics = false;

  // Plays `dt` seconds on and writes the pose.
  virtual void animate(float dt) = 0;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace hf
