/*
 * Drives one burn from a flag: on_start raises it, and on_frame advances the burn until the power
 * passes the threshold. The value that crosses it is still written to the material before the flag
 * drops.
 */
#include "world/dissolve_on_scene_load.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {
constexpr float kBurntAway = -0.5f;
}

void DissolveOnSceneLoad::on_start() { dissolve = true; }

void DissolveOnSceneLoad::on_frame() {
  if (!dissolve) return;
  burn.speed = dissolveSpeed;
  float power = burn.advance(static_cast<float>(hf::delta_time()));
  if (auto* r = object().get_component<hf::MeshRenderer>()) set_dissolve_power(r->material, power);
  if (power < kBurntAway) dissolve = false;
}

}  // namespace game

HF_COMPONENT(game::DissolveOnSceneLoad, "DissolveOnSceneLoad")
