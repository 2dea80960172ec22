#pragma once
// Burning a surface away with the "Dissolve" shader: the look it is given (a pattern, a
// glowing edge) and the burn itself, a slice that falls at a speed and sets "_DissolvePower"
// as slice × 0.7833269 + 0.65. At power 0.65 the surface is whole; it is gone a little below
// 0 (the effects stop at -0.1 or -0.5). Shared by the dissolving objects and the scares.
//
//   game::Dissolve burn{.speed = 0.1f};
//   game::dissolve_look(material, shader, pattern, edge_colour);  // once
//   float power = burn.advance(dt);                                // each frame
//   game::set_dissolve_power(material, power);
//   if (power < -0.1f) ...
#include <memory>

#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace game {

inline constexpr const char* kDissolvePower = "_DissolvePower";

// The power a slice gives.
constexpr float dissolve_power(float slice) { return slice * 0.7833269f + 0.65f; }

// Gives `m` the dissolve shader, its pattern, its edge colour and the edge's thickness (-0.05).
void dissolve_look(hf::Material& m, const hf::Shader* shader, std::shared_ptr<const hf::Texture> pattern,
                   hf::Color edge);

void set_dissolve_power(hf::Material& m, float power);

struct Dissolve {
  float speed = 0.1f;  // slice per second
  float slice = 0;
  float power() const { return dissolve_power(slice); }
  // Moves the slice on by `dt` seconds; the power it gives now.
  float advance(float dt) {
    slice -= dt * speed;
    return power();
  }
};

}  // namespace game
