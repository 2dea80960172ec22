/*
 * Each press stops or plays camAnim according to myCheck, which flips even without one.
 */
#include "flow/bl_stop_cam.h"

namespace game {

void BL_StopCAM::on_pointer_down() {
  if (myCheck) {
    if (camAnim) camAnim->stop();
    myCheck = false;
  } else {
    if (camAnim) camAnim->play();
    myCheck = true;
  }
}

HF_COMPONENT(BL_StopCAM, "BL_StopCAM")

}  // namespace game
