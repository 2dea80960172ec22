/*
 * Turns a preset number into the active state of four object pairs. Start-up and the button
 * operations share show, and nothing here writes the preference.
 */
#include "settings/sensivity_vibor.h"

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/object_refs.h"
#include "settings/look_sensitivity_presets.h"

namespace game {

void SensivitiVibor::on_start() {
  for (const LookSensitivityPreset& preset : look_sensitivity_presets)
    if (hf::prefs().get_int(key::Sen) == preset.sen) show(preset.sen);
}

void SensivitiVibor::show(int sen) const {
  // The position in this array is the preset number, so the order must stay Def 0, Low 1, Medium
  // 2, High 3: show(2) activates MediumON and hides MediumOFF.
  const std::array<std::pair<const hf::Ref<hf::GameObject>*, const hf::Ref<hf::GameObject>*>, 4>
      looks{{{&DefON, &DefOFF}, {&LowON, &LowOFF}, {&MediumON, &MediumOFF}, {&HighON, &HighOFF}}};
  for (int preset = 0; preset < 4; ++preset) {
    set_active(*looks[preset].first, preset == sen);
    set_active(*looks[preset].second, preset != sen);
  }
}

HF_COMPONENT(SensivitiVibor, "SensivitiVibor")

}  // namespace game
