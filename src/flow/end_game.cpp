/*
 * Swaps cameras as the darkening begins and starts clearing a second later. The player's cameras
 * are disabled as components, so their objects are left alone.
 */
#include "flow/end_game.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

hf::Sequence EndGame::cut_to_the_ending() {
  set_active(Pause, false);
  set_active(Run, false);
  set_active(Freez, false);
  FadeInOut::darken(0.5f);
  set_component_enabled(Camera1, false);
  set_component_enabled(Camera2, false);
  set_active(CameraIntro, true);
  co_await hf::wait(1);
  FadeInOut::clear(0.5f);
}

HF_COMPONENT(EndGame, "EndGame")

}  // namespace game
