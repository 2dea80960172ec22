#include "world/fade_light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/light.h"

namespace game {

void FadeLight::on_start() {
  light = hf::Ref<hf::Light>(object().get_component<hf::Light>());
  if (!light) {
    hf::destroy(*this);
    return;
  }
  intensity = light->intensity;
  fadeTime = std::fabs(fadeTime);
  fadeSpeed = fadeTime > 0 ? intensity / fadeTime : intensity;
}

void FadeLight::on_frame() {
  if (!light) return;
  float dt = static_cast<float>(hf::delta_time());
  if (delay > 0) {
    delay -= dt;
    return;
  }
  if (intensity <= 0) return;
  intensity -= fadeSpeed * dt;
  // The last step may overshoot below 0; a light of negative intensity would darken the room.
  light->intensity = std::max(intensity, 0.f);
}

}  // namespace game

HF_COMPONENT(game::FadeLight, "FadeLight")
