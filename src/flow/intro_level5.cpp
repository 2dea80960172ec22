/*
 * Makes the camera cut immediately in Up, then leaves the timed part to Horror.
 */
#include "flow/intro_level5.h"

#include "flow/component_switch.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void IntroLevel5::Up() {
  set_active(Friz, true);
  set_component_enabled(Camera1, false);
  set_component_enabled(Camera2, false);
  set_active(CameraON, true);
  set_active(Ruro, true);
  start_sequence("Horror", Horror());
}

hf::Sequence IntroLevel5::Horror() {
  co_await hf::wait(3.5);
  FadeInOut::darken(0.5f);
  co_await hf::wait(0.5);
  // Comes 4 seconds after Up, half a second after the darkening starts.
  set_active(NextLevel, true);
}

HF_COMPONENT(IntroLevel5, "IntroLevel5")

}  // namespace game
