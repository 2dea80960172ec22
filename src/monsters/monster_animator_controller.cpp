#include "monsters/monster_animator_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

void MonsterAnimatorController::on_create() {
  animator = hf::Ref<hf::Animator>(object().get_component_in_children<hf::Animator>(true));
  lastPosition = transform().position();
}

// Agents walk after on_frame, so the frame's way is measured late, once they have moved;
// the animator reads it as its next frame begins.
void MonsterAnimatorController::on_late_frame() {
  hf::Vec3 here = transform().position();
  double dt = hf::delta_time();
  // Mended: a frame of no time keeps the speed it had rather than dividing by zero.
  if (animator && animator->is_active_and_enabled() && dt > 0)
    animator->set_float(velocityName, glm::distance(here, lastPosition) / static_cast<float>(dt));
  lastPosition = here;
}

}  // namespace game

HF_COMPONENT(game::MonsterAnimatorController, "MonsterAnimatorController")
