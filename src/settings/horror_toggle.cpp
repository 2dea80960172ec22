/*
 * Lights one of two lamps from the stored choice, or from a press that makes a new copy of the
 * matching choice object.
 */
#include "settings/horror_toggle.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"

namespace game {

void HorrorToggle::on_start() { light(hf::prefs().get_int(key::CameraHoror) == 1); }

void HorrorToggle::choose(bool on) {
  const hf::Ref<hf::GameObject>& choice = on ? OnChoice : OffChoice;
  // With no object to store the choice, the lamps stay as they were.
  if (!choice) return;
  destroy(last_copy_);
  last_copy_ = hf::engine().instantiate(*choice);
  set_active(last_copy_, true);  // it stores the choice when it starts
  light(on);
}

void HorrorToggle::light(bool on) const {
  set_active(OnLamp, on);
  set_active(OffLamp, !on);
}

HF_COMPONENT(HorrorToggle, "HorrorToggle")

}  // namespace game
