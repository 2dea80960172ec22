/*
 * Adds health in proportion to the frame's time, so the rate does not depend on the frame rate.
 */
#include "monsters/regenerator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void Regenerator::on_enable() {
  destructable = hf::Ref<Decorations::Destructable>(get_component<Decorations::Destructable>());
}

void Regenerator::on_frame() {
  // Health within rounding of 0 already counts as destroyed.
  if (!destructable || hf::approximately(destructable->HealthAmount(), 0)) return;
  destructable->SetHealthAmount(destructable->HealthAmount() + amount * static_cast<float>(hf::delta_time()));
}

}  // namespace game

HF_COMPONENT(game::Regenerator, "Regenerator")
