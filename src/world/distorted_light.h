#pragma once
// A light that blinks between its own colour and `distortColor`, at uneven moments: after
// each blink the next comes within half of `blinkFrequency` seconds, at random. With flashing
// reduced it blinks only a quarter of the way to `distortColor`.
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/render/light.h"

namespace game {

struct distortedLight : hf::Component {
  hf::Color distortColor = hf::Color::white();
  float blinkFrequency = 1;
  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<distortedLight>& d) {
    d.field("distortColor", &distortedLight::distortColor);
    d.field("blinkFrequency", &distortedLight::blinkFrequency).min(0);
  }

 private:
  hf::Color baseColor = hf::Color::white();
  float blinkIterator = 0;
  bool distorted_ = false;
  hf::Ref<hf::Light> myLight;
};

}  // namespace game
