/*
 * Acts on the player's first entry; triggerEnter is set first, so a second entry before the object
 * is gone does nothing.
 */
#include "world/trigger_animation.h"

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "world/trigger_tags.h"

namespace game {

void TriggerAnimation::on_trigger_enter(hf::Collider& other) {
  if (!is_player(other) || triggerEnter) return;
  triggerEnter = true;
  if (Serdce) Serdce->set_active(true);
  // An `OBJ` without an Animation is skipped, and the trigger still goes.
  if (OBJ)
    if (auto* anim = OBJ->get_component<hf::Animation>()) anim->play("AnimOBJ");
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::TriggerAnimation, "TriggerAnimation")
