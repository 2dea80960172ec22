#pragma once
// A level's graphics details for the stored preset, applied when the level is created: which
// detail groups and which of the two suns are shown, the frame-rate cap, and the bloom and
// vignetting of the player's camera. The operations apply a preset without reading the key,
// for buttons inside a level.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct GlobalSettingsG : hf::Component {
  hf::Ref<hf::Camera> PlayerCamera;  // carries a bloom and a vignetting effect
  hf::Ref<hf::GameObject> Ultra, UltraPC, High;  // detail groups shown from a preset up
  hf::Ref<hf::GameObject> SolnceUltra, SolnceLow;  // the level's sun, in two variants

  struct Details {
    bool ultra, ultra_pc, high, sun_ultra, sun_low;
    int frame_rate_cap;
    bool bloom, vignetting;
  };

  void on_create() override;

  void LowGet();
  void MediumGet();
  void HighGet();  // the High details, but lit by the low sun
  void UltrahGet();
  void UltrahPCGet();

  static void describe(hf::Describe<GlobalSettingsG>& d) {
    d.field("PlayerCamera", &GlobalSettingsG::PlayerCamera);
    d.field("Ultra", &GlobalSettingsG::Ultra);
    d.field("UltraPC", &GlobalSettingsG::UltraPC);
    d.field("High", &GlobalSettingsG::High);
    d.field("SolnceUltra", &GlobalSettingsG::SolnceUltra);
    d.field("SolnceLow", &GlobalSettingsG::SolnceLow);
    d.op("LowGet", &GlobalSettingsG::LowGet);
    d.op("MediumGet", &GlobalSettingsG::MediumGet);
    d.op("HighGet", &GlobalSettingsG::HighGet);
    d.op("UltrahGet", &GlobalSettingsG::UltrahGet);
    d.op("UltrahPCGet", &GlobalSettingsG::UltrahPCGet);
  }

 private:
  void apply(const Details& details) const;
};

}  // namespace game
