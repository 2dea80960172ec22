/*
 * Darkens on start and runs the film as one coroutine: cameras swap at 2 seconds, Vedma and Voroni
 * appear at 8, and win follows at 14.
 */
#include "flow/intro_rolik_l1.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void IntroRolikL1::on_start() {
  FadeInOut::darken(0.5f);
  start_sequence("Intro", Intro());
}

hf::Sequence IntroRolikL1::Intro() {
  co_await hf::wait(2);
  set_active(Max, true);
  set_component_enabled(CAM1, false);
  set_component_enabled(CAM2, false);
  set_active(CameraAnim, true);
  co_await hf::wait(6);
  set_active(Vedma, true);
  set_active(Voroni, true);
  co_await hf::wait(6);
  win();
}

// Also bound as an operation, which activates WinLevel without waiting for Intro.
void IntroRolikL1::win() { set_active(WinLevel, true); }

HF_COMPONENT(IntroRolikL1, "IntroRolikL1")

}  // namespace game
