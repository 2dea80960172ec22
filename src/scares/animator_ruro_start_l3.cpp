/*
 * Plays a one-off entrance from a single timed sequence.
 */
#include "scares/animator_ruro_start_l3.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace game {

hf::Sequence AnimatorRuroStartL3::show() {
  if (Ruro)
    if (auto* animator = Ruro->get_component<hf::Animator>()) animator->set_enabled(true);
  co_await hf::wait(2);
  if (Ruro) hf::destroy(*Ruro);
  // Comes last because it removes the object whose sequence is running.
  hf::destroy(object());
}

HF_COMPONENT(AnimatorRuroStartL3, "AnimatorRuroStartL3")

}  // namespace game
