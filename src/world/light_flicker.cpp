/*
 * Flickers a light in an endless sequence started by on_start. Normally it switches the light on
 * at a random intensity, then off, with a random wait after each. With flashing reduced it never
 * switches off but glides slowly between levels near the middle. The setting is read each round,
 * so a change takes effect at the next one.
 */
#include "world/light_flicker.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/flashing.h"
#include "engine/render/light.h"

namespace game {

void LightFlicker::on_start() { start_sequence(flicker()); }

hf::Sequence LightFlicker::flicker() {
  auto& random = hf::engine().random();
  while (true) {
    auto* light = object().get_component<hf::Light>();
    if (!light) co_return;
    if (hf::flashing_reduced()) {
      float middle = (minLightIntensity + maxLightIntensity) / 2;
      float level = random.range(minLightIntensity, maxLightIntensity);
      // Two draws, matching the on and off waits of an ordinary round.
      float step = random.range(minFlickerSpeed, maxFlickerSpeed) + random.range(minFlickerSpeed, maxFlickerSpeed);
      // With a scale of 0.25 and a range of 0 to 2, a level of 2 becomes 1.25 and a step of 0.2 s
      // becomes 0.8 s.
      co_await hf::run(glide(middle + (level - middle) * hf::reduced_flashing_scale, step / hf::reduced_flashing_scale));
      continue;
    }
    light->set_enabled(true);
    light->intensity = random.range(minLightIntensity, maxLightIntensity);
    co_await hf::wait(random.range(minFlickerSpeed, maxFlickerSpeed));
    light->set_enabled(false);
    co_await hf::wait(random.range(minFlickerSpeed, maxFlickerSpeed));
  }
}

hf::Sequence LightFlicker::glide(float to, float seconds) {
  auto* light = object().get_component<hf::Light>();
  if (!light) co_return;
  light->set_enabled(true);
  // Starts from the light's present intensity, so successive glides join without a jump.
  float from = light->intensity;
  float t = 0;
  do {  // a frame at least, so a lamp with no flicker time still lets the frame go
    // Looked up again after each frame's pause, as the light may have gone meanwhile.
    if (!(light = object().get_component<hf::Light>())) co_return;
    light->intensity = from + (to - from) * (seconds > 0 ? std::min(t / seconds, 1.f) : 1.f);
    co_await hf::next_frame();
    t += float(hf::delta_time());
  } while (t < seconds);
}

}  // namespace game

HF_COMPONENT_FAMILY(game::LightFlicker, "Lamp", "LightFlicker")
