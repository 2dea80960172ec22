#include "settings/desktop_settings.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/display_gamma.h"
#include "engine/render/flashing.h"
#include "settings/desktop_keys.h"
#include "settings/key_binding_row.h"

namespace game {

namespace {
float percent(const char* key) {
  const hf::PrefStore& p = hf::prefs();
  return p.has_key(key) ? std::clamp(p.get_int(key), 0, 100) / 100.f : 1.f;
}
}  // namespace

void DesktopSettings::on_frame() {
  if (hf::AudioSystem* audio = hf::AudioSystem::find()) {
    hf::AudioMixer& mixer = audio->mixer();
    mixer.set_master_volume(percent(desktop_key::VolumeMaster));
    mixer.set_group_volume(hf::SoundGroup::effects, percent(desktop_key::VolumeEffects));
    mixer.set_group_volume(hf::SoundGroup::ambience, percent(desktop_key::VolumeAmbience));
    mixer.set_group_volume(hf::SoundGroup::music, percent(desktop_key::VolumeMusic));
  }
  const hf::PrefStore& stored = hf::prefs();
  hf::set_display_gamma(stored.has_key(desktop_key::Gamma) ? stored.get_int(desktop_key::Gamma) / 100.f : 1.f);
  KeyBindingRow::apply_stored();
  hf::set_flashing_reduced(stored.get_int(desktop_key::ReduceFlashing) == 1);
  if (look) {
    look->invert_y = hf::prefs().get_int(desktop_key::InvertY) == 1;
    const hf::PrefStore& p = hf::prefs();
    look->sensitivity_scale =
        p.has_key(desktop_key::LookSensitivity) ? std::clamp(p.get_int(desktop_key::LookSensitivity), 50, 200) / 100.f : 1.f;
  }
  if (controller) controller->head_bob.enabled = stored.get_int(desktop_key::HeadBob) != 1;
  if (camera && hf::prefs().has_key(desktop_key::FieldOfView))
    camera->field_of_view = float(std::clamp(hf::prefs().get_int(desktop_key::FieldOfView), min_field_of_view,
                                             max_field_of_view));
}

HF_COMPONENT(DesktopSettings, "DesktopSettings")

}  // namespace game
