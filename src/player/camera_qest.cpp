/*
 * Moves the quest on by switching scene objects; picap1 works through a sequence because of its
 * delayed instructions, while picap2 acts at once.
 */
#include "player/camera_qest.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

hf::Sequence CameraQest::take_camera() {
  play_once(Sound, SaundClose);
  set_active(CameraPicap, false);
  set_active(CameraOBJ, false);
  set_active(DoorExitPicap, true);
  set_active(CameraONOFF, true);
  set_active(BlocSwicher, false);
  co_await hf::wait(2);
  set_active(InsTXT, true);
}

void CameraQest::picap2() {
  set_active(NextLevel, true);
  // Withdraws the object that take_camera switched on.
  set_active(DoorExitPicap, false);
  play_once(Sound, SaundDoor);
}

}  // namespace game

HF_COMPONENT(game::CameraQest, "CameraQest")
