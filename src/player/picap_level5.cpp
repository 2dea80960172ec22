/*
 * One tap switches three objects on and two off in a single call, with no wait and nothing stored.
 */
#include "player/picap_level5.h"

#include "flow/object_refs.h"

namespace game {

void PicapLevel5::Picap() {
  set_active(Pauki, true);
  set_active(Cnopka, true);
  set_active(Horror, true);
  set_active(DoorOpen, false);
  set_active(CameraOBJ, false);
}

}  // namespace game

HF_COMPONENT(game::PicapLevel5, "PicapLevel5")
