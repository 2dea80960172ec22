#pragma once
// Plays every live Animation and Animator at one point of the frame: after sequences and
// delayed calls, before on_late_frame (the after_update phase), so a late-frame camera sees
// this frame's pose. Those set to animate in the physics step are played there instead,
// after the components' on_physics_step and before the simulation (add this system before
// the physics system). Windowed and headless runs alike; the runtime adds it.
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace hf {

class AnimationSystem final : public EngineSystem {
 public:
  // Registered by the components themselves as they are enabled and disabled.
  void add(AnimatedComponent& c);
  void remove(AnimatedComponent& c);
  size_t live_count() const;

  void after_update() override;
  void physics_step(double step) override;

 private:
  void animate(bool in_physics, float dt);
  std::vector<Ref<AnimatedComponent>> live_;  // in the order enabled; empty once removed
};

}  // namespace hf
