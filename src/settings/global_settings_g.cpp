#include "settings/global_settings_g.h"

#include "engine/prefs/pref_store.h"
#include "engine/render/bloom.h"
#include "engine/render/quality.h"
#include "engine/render/vignetting.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "settings/graphics_presets.h"

namespace game {

namespace {

using Details = GlobalSettingsG::Details;

// Per preset, in the order of GraphicsPreset:
//                  Ultra  UltraPC High   sunUltra sunLow cap  bloom  vignetting
const Details level_details[] = {
    /* Low */     {false, false,  false, false,   true,  30, false, false},
    /* Medium */  {false, false,  true,  false,   true,  60, false, false},
    /* High */    {false, false,  true,  true,    false, 60, true,  false},
    /* Ultra */   {true,  false,  true,  true,    false, 60, true,  false},
    /* UltraPC */ {true,  true,   true,  true,    false, 60, true,  true},
};

const Details& details_of(GraphicsPreset preset) {
  return level_details[static_cast<size_t>(preset)];
}

template <class Effect>
void set_effect(hf::Camera& camera, bool on) {
  if (auto* effect = camera.get_component<Effect>()) effect->set_enabled(on);
}

}  // namespace

void GlobalSettingsG::on_create() {
  if (const GraphicsPresetRow* row = preset_for_seting(hf::prefs().get_int(key::seting)))
    apply(details_of(row->preset));
}

void GlobalSettingsG::LowGet() { apply(details_of(GraphicsPreset::Low)); }
void GlobalSettingsG::MediumGet() { apply(details_of(GraphicsPreset::Medium)); }
void GlobalSettingsG::UltrahGet() { apply(details_of(GraphicsPreset::Ultra)); }
void GlobalSettingsG::UltrahPCGet() { apply(details_of(GraphicsPreset::UltraPC)); }

void GlobalSettingsG::HighGet() {
  Details high = details_of(GraphicsPreset::High);
  high.sun_ultra = false;
  high.sun_low = true;
  apply(high);
}

void GlobalSettingsG::apply(const Details& d) const {
  set_active(Ultra, d.ultra);
  set_active(UltraPC, d.ultra_pc);
  set_active(High, d.high);
  set_active(SolnceUltra, d.sun_ultra);
  set_active(SolnceLow, d.sun_low);
  hf::Quality::set_vsync_count(0);
  hf::Quality::set_target_frame_rate(d.frame_rate_cap);
  if (PlayerCamera) {
    set_effect<hf::Bloom>(*PlayerCamera, d.bloom);
    set_effect<hf::Vignetting>(*PlayerCamera, d.vignetting);
  }
}

HF_COMPONENT(GlobalSettingsG, "GlobalSettingsG")

}  // namespace game
