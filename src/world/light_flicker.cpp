#include "world/light_flicker.h"

#include "engine/core/engine.h"
#include "engine/render/light.h"

namespace game {

void LightFlicker::on_start() { start_sequence(flicker()); }

hf::Sequence LightFlicker::flicker() {
  auto& random = hf::engine().random();
  while (true) {
    auto* light = object().get_component<hf::Light>();
    if (!light) co_return;
    light->set_enabled(true);
    light->intensity = random.range(minLightIntensity, maxLightIntensity);
    co_await hf::wait(random.range(minFlickerSpeed, maxFlickerSpeed));
    light->set_enabled(false);
    co_await hf::wait(random.range(minFlickerSpeed, maxFlickerSpeed));
  }
}

}  // namespace game

HF_COMPONENT_FAMILY(game::LightFlicker, "Lamp", "LightFlicker")
