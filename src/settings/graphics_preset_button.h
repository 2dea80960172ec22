#pragma once
// The five graphics preset buttons `Low`, `Medium`, `High`, `Ultra` and `UltraPC`. A click
// plays the click sound, switches the renderer to the preset's quality level at once, stores
// the preset for the levels to come and lights the button. The levels' own details (groups,
// sun, frame-rate cap, camera effects) follow when the next level is created.
#include "engine/audio/audio_source.h"
#include "settings/graphics_indicators.h"

namespace game {

struct GraphicsPresetButton : hf::Component, GraphicsIndicators {
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;

  void on_pointer_down() override;

  static void describe(hf::Describe<GraphicsPresetButton>& d) {
    describe_fields(d, ons_then_offs);
    d.field("touchSound", &GraphicsPresetButton::touchSound);
    d.field("Sound", &GraphicsPresetButton::Sound);
  }

 private:
  const GraphicsPresetRow& preset() const;
};

}  // namespace game
