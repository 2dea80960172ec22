#pragma once
// A camera that trembles about where it stood: a large slow sway and a small quick one, each
// from two Perlin noise tracks (x and y), added to its first position every frame.
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace game {

// One smooth random track: a place in the noise field, drawn at random when made, that
// moves by `speed` a second along the diagonal.
struct Noise {
  hf::Vec2 seed{0, 0};
  float speed = 0;
  explicit Noise(float speed = 0);
  // Moves on by one frame; the value there, in -1..1.
  float advance(float dt);
};

struct CameraShake : hf::Component {
  float bigRadius = 3;
  float bigSpeed = 0.5f;
  float smallRadius = 0.5f;
  float smallSpeed = 2;
  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<CameraShake>& d) {
    d.field("bigRadius", &CameraShake::bigRadius);
    d.field("bigSpeed", &CameraShake::bigSpeed);
    d.field("smallRadius", &CameraShake::smallRadius);
    d.field("smallSpeed", &CameraShake::smallSpeed);
  }

 private:
  hf::Vec3 initPos{0, 0, 0};
  Noise noiseBigX, noiseBigY, noiseSmallX, noiseSmallY;
};

}  // namespace game
