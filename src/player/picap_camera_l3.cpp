/*
 * One tap runs straight through with no wait, so the HUD switch, the stored flag and Zaze all
 * change before Picap returns.
 */
#include "player/picap_camera_l3.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/play_once.h"

namespace game {

void PicapCameraL3::Picap() {
  set_active(BuattCamera, true);
  play_once(PlayarPicapS, PicapSound, openvolum);
  hf::prefs().set_int(key::Camera, 1);
  set_active(Zaze, true);
  destroy(Camera);
}

}  // namespace game

HF_COMPONENT(game::PicapCameraL3, "PicapCameraL3")
