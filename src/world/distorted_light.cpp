/*
 * Toggles a light between two colours on a timer. on_start keeps the light and its colour, which
 * on_frame needs to switch back.
 */
#include "world/distorted_light.h"

#include "engine/core/engine.h"
#include "engine/render/flashing.h"
#include "engine/render/light.h"

namespace game {

void distortedLight::on_start() {
  myLight = hf::Ref<hf::Light>(object().get_component<hf::Light>());
  if (myLight) baseColor = myLight->color;
}

void distortedLight::on_frame() {
  if (!myLight) return;
  blinkIterator += static_cast<float>(hf::delta_time());
  if (blinkIterator < blinkFrequency) return;
  // The timer restarts partly filled, so the next toggle comes after a half to a whole
  // `blinkFrequency`: at 1 s, a draw of 0.6 restarts it at 0.3 and leaves 0.7 s.
  blinkIterator = hf::engine().random().range(0.f, blinkFrequency) * 0.5f;
  distorted_ = !distorted_;
  hf::Color blink = hf::flashing_reduced() ? hf::lerp_clamped(baseColor, distortColor, hf::reduced_flashing_scale) : distortColor;
  myLight->color = distorted_ ? blink : baseColor;
}

}  // namespace game

HF_COMPONENT(game::distortedLight, "distortedLight")
