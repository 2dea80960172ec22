/*
 * Up switches to the intro camera under the dark and lets the scene run, then starts UP2, which
 * reverses the switch under a second dark cut.
 */
#include "flow/start_camera_intro.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void StartCameraIntro::on_start() { start_sequence("Up", Up()); }

hf::Sequence StartCameraIntro::Up() {
  set_active(Freez, true);
  FadeInOut::darken(0.7f);
  co_await hf::wait(0.5);
  set_component_enabled(PlayerCamera1, false);
  set_component_enabled(PlayerCamera2, false);
  set_active(CamIntro, true);
  set_active(Pause, false);
  set_active(Max, true);
  // The picture clears one second after the start, so the twelve-second wait ends at 13.
  co_await hf::wait(0.5);
  FadeInOut::clear(0.5f);
  co_await hf::wait(12);
  FadeInOut::darken(0.5f);
  start_sequence("UP2", UP2());
}

hf::Sequence StartCameraIntro::UP2() {
  co_await hf::wait(1);
  set_active(CamIntro, false);
  set_active(Max, false);
  set_active(Pause, true);
  set_component_enabled(PlayerCamera1, true);
  set_component_enabled(PlayerCamera2, true);
  FadeInOut::clear(0.5f);
  // Comes last, once the cameras and Pause are back.
  set_active(UnFreez, true);
}

HF_COMPONENT(StartCameraIntro, "StartCameraIntro")

}  // namespace game
