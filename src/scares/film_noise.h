#pragma once
// The film-noise flash of Ruro's appearances: the film grain on a camera object, at a grain
// strength jumping between 0.5 and 1, switched on or off.
#include "engine/core/game_object.h"
#include "engine/render/film_grain.h"

namespace game {

inline void film_noise(hf::GameObject* camera, bool on) {
  if (!camera) return;
  auto* grain = camera->get_component<hf::FilmGrain>();
  if (!grain) return;
  grain->grainIntensityMin = 0.5f;
  grain->grainIntensityMax = 1;
  grain->set_enabled(on);
}

}  // namespace game
