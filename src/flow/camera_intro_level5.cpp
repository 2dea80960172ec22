/*
 * Plays one coroutine in which the clearing starts at 6 seconds and the cameras swap at 7, giving
 * the fade a second's head start.
 */
#include "flow/camera_intro_level5.h"

#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void CameraIntroLevel5::on_start() { start_sequence("intro", intro()); }

hf::Sequence CameraIntroLevel5::intro() {
  set_active(CameraIntro, true);
  set_active(PlayerCamera1, false);
  set_active(PlayerCamera2, false);
  set_active(SaundS, true);
  co_await hf::wait(6);
  FadeInOut::clear(0.8f);
  co_await hf::wait(1);
  set_active(CameraIntro, false);
  // Pointers let the loop use the member references in place.
  for (auto* o : {&TargetM2, &PlayerCamera1, &PlayerCamera2, &RUSENGSMS, &RUZ, &ENZ})
    set_active(*o, true);
}

HF_COMPONENT(CameraIntroLevel5, "CameraIntroLevel5")

}  // namespace game
