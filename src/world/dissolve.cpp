/*
 * Writes the dissolve settings onto the caller's material. dissolve_look leaves the power alone,
 * so it has to be set separately.
 */
#include "world/dissolve.h"

namespace game {

void dissolve_look(hf::Material& m, const hf::Shader* shader, std::shared_ptr<const hf::Texture> pattern,
                   hf::Color edge) {
  m.set_shader(shader);
  m.set_color("_DissolveEmissionColor", edge);
  m.set_float("_DissolveEmissionThickness", -0.05f);
  m.set_texture("_DissolveTex", std::move(pattern));
}

// A slice of -1 gives -0.7833269 + 0.65, about -0.133; at speed 0.1 that takes 10 seconds.
void set_dissolve_power(hf::Material& m, float power) { m.set_float(kDissolvePower, power); }

}  // namespace game
