/*
 * Finds the lights that are switched on, and registers the light component with the fields a scene
 * file can set.
 */
#include "engine/render/light.h"

#include "engine/core/engine.h"

namespace hf {

std::vector<Light*> Light::all_enabled() {
  std::vector<Light*> out;
  // Without an engine there are no objects to search, so the list is empty.
  if (!Engine::exists()) return out;
  for (Light* l : Engine::current().find_all<Light>())
    if (l->enabled()) out.push_back(l);
  return out;
}

void Light::describe(Describe<Light>& d) {
  d.field("kind", &Light::type);  // "type" names the component in scene files
  d.field("color", &Light::color);
  d.field("intensity", &Light::intensity).min(0);
  d.field("range", &Light::range).min(0);
  d.field("spot_angle", &Light::spot_angle).min(0).max(180);
  d.field("shadows", &Light::shadows);
  d.field("culling_mask", &Light::culling_mask);
}

HF_COMPONENT(Light, "Light")

}  // namespace hf
