/*
 * Each press flips myCheck, then applies the new value to BG if set.
 */
#include "flow/bl_visible_bg.h"

#include "engine/core/game_object.h"

namespace game {

void BL_VisibleBG::on_pointer_down() {
  myCheck = !myCheck;
  if (BG) BG->set_active_recursively(myCheck);
}

HF_COMPONENT(BL_VisibleBG, "BL_VisibleBG")

}  // namespace game
