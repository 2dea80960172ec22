/*
 * Looks the stored number up among the presets at start and hands the match to the look control
 * found under Player. A preset picked later takes the same path and is then stored.
 */
#include "settings/mouse_look_pref.h"

#include "engine/fps/look_sensitivity.h"
#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"

namespace game {

void MouseLookPref::on_start() {
  for (const LookSensitivityPreset& preset : look_sensitivity_presets)
    if (hf::prefs().get_int(key::Sen) == preset.sen) apply(preset);
}

void MouseLookPref::apply(const LookSensitivityPreset& preset) const {
  if (!Player) return;
  if (auto* look = Player->get_component_in_children<hf::LookSensitivity>(true))
    look->set_look_sensitivity(preset.horizontal, preset.vertical);
}

void MouseLookPref::choose(const LookSensitivityPreset& preset) const {
  // Does nothing without a Player or look control, but the choice is still stored.
  apply(preset);
  hf::prefs().set_int(key::Sen, preset.sen);
}

HF_COMPONENT(MouseLookPref, "MouseLookPref")

}  // namespace game
