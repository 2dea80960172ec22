/*
 * Makes its three switches at once on start, disabling the camera component but not its object.
 */
#include "flow/intro_level2.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"

namespace game {

void IntroLevel2::on_start() {
  set_active(Pause, false);
  set_component_enabled(Camera1, false);
  set_active(IntroOBJ, true);
}

HF_COMPONENT(IntroLevel2, "IntroLevel2")

}  // namespace game
