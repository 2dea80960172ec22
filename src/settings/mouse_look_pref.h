#pragma once
// Gives the player's look control the stored sensitivity when the level starts, and lets the
// options screen's sensitivity buttons pick and store another preset.
#include "engine/core/registry.h"
#include "settings/look_sensitivity_presets.h"

namespace game {

struct MouseLookPref : hf::Component {
  hf::Ref<hf::GameObject> Player;

  // Tests "Sen" against 0, 1, 2 and 3 in turn, each time reading it again; any other value
  // leaves the control's own sensitivity.
  void on_start() override;

  void Deff() { choose(look_sensitivity_presets[0]); }
  void Low() { choose(look_sensitivity_presets[1]); }
  void Medium() { choose(look_sensitivity_presets[2]); }
  void High() { choose(look_sensitivity_presets[3]); }

  static void describe(hf::Describe<MouseLookPref>& d) {
    d.field("Player", &MouseLookPref::Player);
    d.op("Deff", &MouseLookPref::Deff);
    d.op("Low", &MouseLookPref::Low);
    d.op("Medium", &MouseLookPref::Medium);
    d.op("High", &MouseLookPref::High);
  }

 private:
  void apply(const LookSensitivityPreset& preset) const;
  void choose(const LookSensitivityPreset& preset) const;
};

}  // namespace game
