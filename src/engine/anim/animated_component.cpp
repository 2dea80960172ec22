/*
 * Joins and leaves the AnimationSystem's list as the component is enabled and disabled; without
 * that system, enabling only warns and disabling does nothing.
 */
#include "engine/anim/animated_component.h"

#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace hf {

void AnimatedComponent::on_enable() {
  if (auto* system = engine().system<AnimationSystem>())
    system->add(*this);
  else
    log_warning("{} on '{}' will not move: the engine has no AnimationSystem", type_name(), name());
}

void AnimatedComponent::on_disable() {
  if (auto* system = engine().system<AnimationSystem>()) system->remove(*this);
}

}  // namespace hf
