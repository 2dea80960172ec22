/*
 * Reads the stored flag once at start and shows one of two objects; any value but 1 counts as not
 * picked.
 */
#include "player/camera_not_picap.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"

namespace game {

void CameraNotPicap::on_start() {
  bool picked = hf::prefs().get_int(key::Camera) == 1;
  set_active(CameraNot, !picked);
  set_active(CameraRender, picked);
}

}  // namespace game

HF_COMPONENT(game::CameraNotPicap, "CameraNotPicap")
