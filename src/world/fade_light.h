#pragma once
// A light that waits `delay` seconds and then dies away over `fadeTime` seconds (one second
// when 0). Without a light on its object the component removes itself.
#include "engine/core/registry.h"
#include "engine/render/light.h"

namespace game {

struct FadeLight : hf::Component {
  float delay = 0;
  float fadeTime = 0;
  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<FadeLight>& d) {
    d.field("delay", &FadeLight::delay);
    d.field("fadeTime", &FadeLight::fadeTime);
  }

 private:
  hf::Ref<hf::Light> light;
  float fadeSpeed = 0;
  float intensity = 0;
};

}  // namespace game
