/*
 * Sums a big and a small noise track on each of two axes and leaves z alone. The offset is applied
 * to the saved start position, not the last one, so the camera cannot drift away.
 */
#include "world/camera_shake.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace game {

Noise::Noise(float speed) : speed(speed) {
  // Without an engine there is no random source, and the seed stays at 0, 0.
  if (hf::Engine::exists()) {
    auto& r = hf::engine().random();
    seed = {r.value(), r.value()};
  }
}

float Noise::advance(float dt) {
  seed += hf::Vec2(1, 1) * speed * dt;
  // Stretches noise from 0..1 to -1..1: 0.75 becomes 0.5.
  return 2 * hf::perlin_noise(seed.x, seed.y) - 1;
}

void CameraShake::on_start() {
  initPos = transform().position();
  // The tracks are remade here because the default-built ones have speed 0 and would stand still.
  noiseBigX = Noise(bigSpeed);
  noiseBigY = Noise(bigSpeed);
  noiseSmallX = Noise(smallSpeed);
  noiseSmallY = Noise(smallSpeed);
}

void CameraShake::on_frame() {
  float dt = static_cast<float>(hf::delta_time());
  float x = noiseBigX.advance(dt) * bigRadius + noiseSmallX.advance(dt) * smallRadius;
  float y = noiseBigY.advance(dt) * bigRadius + noiseSmallY.advance(dt) * smallRadius;
  transform().set_position(initPos + hf::Vec3(x, y, 0));
}

}  // namespace game

HF_COMPONENT(game::CameraShake, "CameraShake")
