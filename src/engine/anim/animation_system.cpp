#include "engine/anim/animation_system.h"

#include <algorithm>

namespace hf {

void AnimationSystem::add(AnimatedComponent& c) {
  if (std::find(live_.begin(), live_.end(), &c) == live_.end()) live_.emplace_back(&c);
}

void AnimationSystem::remove(AnimatedComponent& c) {
  // Emptied in place: removal may happen while the list is being played (an event disables).
  for (auto& r : live_)
    if (r == &c) r.reset();
}

size_t AnimationSystem::live_count() const {
  return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](auto& r) { return bool(r); }));
}

void AnimationSystem::animate(bool in_physics, float dt) {
  // Those enabled while playing wait for the next pass.
  size_t count = live_.size();
  for (size_t i = 0; i < count; ++i)
    if (AnimatedComponent* c = live_[i].get(); c && c->animate_physics == in_physics) c->animate(dt);
  std::erase_if(live_, [](const Ref<AnimatedComponent>& r) { return !r; });
}

void AnimationSystem::after_update() { animate(false, static_cast<float>(engine().time().delta)); }

void AnimationSystem::physics_step(double step) { animate(true, static_cast<float>(step)); }

}  // namespace hf
