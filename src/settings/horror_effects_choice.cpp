/*
 * Stores 1 or 0 on start, depending on which of its two registered names the component carries.
 */
#include "settings/horror_effects_choice.h"

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"

namespace game {

void HorrorEffectsChoice::on_start() {
  hf::prefs().set_int(key::CameraHoror, type_name() == "ONHorrorP" ? 1 : 0);
}

HF_COMPONENT_FAMILY(HorrorEffectsChoice, "ONHorrorP", "OFFHorrorP")

}  // namespace game
