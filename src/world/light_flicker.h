#pragma once
// A light that flickers for as long as it lives: on at a random intensity between
// `minLightIntensity` and `maxLightIntensity`, off, each for a random time between
// `minFlickerSpeed` and `maxFlickerSpeed` seconds. With flashing reduced it never goes dark:
// it glides from level to level at a quarter of the swing about the middle of its range, each
// glide as long as four on-and-off steps. Registered as Lamp and LightFlicker.
#include "engine/core/registry.h"

namespace game {

struct LightFlicker : hf::Component {
  float minFlickerSpeed = 0.01f;
  float maxFlickerSpeed = 0.1f;
  float minLightIntensity = 0;
  float maxLightIntensity = 1;
  void on_start() override;
  static void describe(hf::Describe<LightFlicker>& d) {
    d.field("minFlickerSpeed", &LightFlicker::minFlickerSpeed).min(0);
    d.field("maxFlickerSpeed", &LightFlicker::maxFlickerSpeed).min(0);
    d.field("minLightIntensity", &LightFlicker::minLightIntensity).min(0);
    d.field("maxLightIntensity", &LightFlicker::maxLightIntensity).min(0);
  }

 private:
  hf::Sequence flicker();
  hf::Sequence glide(float to, float seconds);
};

}  // namespace game
