#include "player/camera_effect.h"

#include "engine/render/tv_noise.h"
#include "flow/object_refs.h"
#include "player/camera_effects.h"

namespace game {

void CameraEffect::switch_noise(bool on) const {
  switch_effect<hf::TVNoise>(PlayerCamera, on);
  set_active(Serdce, on);
}

// One flicker cycle at a time: a start while one runs starts nothing, and the cycle's own
// last step starts the next.
void CameraEffect::StartEffect() {
  if (flickering_) return;
  switch_noise(true);
  flickering_ = true;
  flicker_ = start_sequence(flicker());
}

void CameraEffect::StopEffect() {
  if (flickering_) stop_sequence(flicker_);
  flickering_ = false;
  switch_noise(false);
}

hf::Sequence CameraEffect::flicker() {
  struct Step {
    bool on;
    double wait;
  };
  static constexpr Step steps[] = {{true, 0.5},  {false, 0.5}, {true, 0.2}, {false, 0.3},
                                   {true, 0.4},  {false, 0.2}, {true, 0.3}, {false, 5}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    if (i > 0) switch_noise(steps[i].on);  // the first step finds the effect on already
    co_await hf::wait(steps[i].wait);
  }
  flickering_ = false;
  StartEffect();
}

}  // namespace game

HF_COMPONENT(game::CameraEffect, "CameraEffect")
