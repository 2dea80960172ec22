// Floor and fitting surfaces: hospital tiles, linoleum, rusted metal and a television's static.
#include <cmath>

#include "noise.h"
#include "texture_set.h"

namespace texgen {

namespace {

// Square pale-green ceramic tiles, four to a tile, grime in the grout.
Surface tiles_hospital(float u, float v) {
  const float n = 4;
  float fu = fract(u * n), fv = fract(v * n);
  float grout = smoothstep(0.035f, 0.015f, std::min({fu, 1 - fu, fv, 1 - fv}));
  int id = int(std::floor(u * n)) * 7 + int(std::floor(v * n));
  float chip = lattice(id, 0, 64, 101) > 0.85f ? smoothstep(0.1f, 0.0f, std::hypot(fu - 0.15f, fv - 0.2f)) : 0.f;
  Rgb tile = lerp(Rgb{0.60f, 0.70f, 0.64f}, Rgb{0.72f, 0.80f, 0.75f}, lattice(id, 1, 64, 103));
  float dirt = fbm(u, v, 4, 4, 105);
  tile = lerp(tile, tile * 0.7f, smoothstep(0.6f, 0.9f, dirt));
  Rgb c = lerp(tile, Rgb{0.22f, 0.22f, 0.18f} * (0.6f + 0.6f * dirt), grout);
  c = lerp(c, Rgb{0.5f, 0.48f, 0.44f}, chip);
  return {c, 1 - grout * 0.8f - chip * 0.3f, 0.25f + 0.6f * grout + 0.3f * chip};
}

// Speckled grey-green linoleum, scuffed and lifting at a seam.
Surface linoleum(float u, float v) {
  float mottle = fbm(u, v, 8, 4, 111);
  float speck = lattice(int(u * 256), int(v * 256), 256, 113);
  Rgb c = lerp(Rgb{0.34f, 0.38f, 0.33f}, Rgb{0.46f, 0.5f, 0.44f}, mottle);
  if (speck > 0.93f) c = c * 0.6f;
  if (speck < 0.04f) c = c * 1.25f;
  float scuff = smoothstep(0.62f, 0.8f, fbm(u * 1, v, 2, 5, 115));
  c = lerp(c, Rgb{0.25f, 0.25f, 0.22f}, scuff * 0.5f);
  float seam = smoothstep(0.004f, 0.0f, std::fabs(u - 0.5f));
  c = lerp(c, Rgb{0.1f, 0.1f, 0.1f}, seam);
  return {c, 0.5f - seam * 0.4f, 0.4f + 0.4f * scuff};
}

// Painted steel eaten by rust: flaking paint over orange-brown corrosion.
Surface metal_rusted(float u, float v) {
  float rust = fbm(u, v, 3, 6, 121);
  float flakes = smoothstep(0.45f, 0.55f, rust);
  float grain = fbm(u, v * 0.1f, 32, 2, 123);
  Rgb paint = lerp(Rgb{0.22f, 0.28f, 0.3f}, Rgb{0.3f, 0.36f, 0.38f}, grain);
  Rgb corrosion = lerp(Rgb{0.25f, 0.1f, 0.04f}, Rgb{0.55f, 0.27f, 0.09f}, fbm(u, v, 16, 3, 125));
  return {lerp(paint, corrosion, flakes), 0.6f - flakes * 0.25f + fbm(u, v, 32, 2, 127) * 0.1f * flakes,
          mix(0.35f, 0.95f, flakes)};
}

// A dead channel on an old cathode-ray screen: grey static on scanlines, brighter in the
// middle, for an emission map.
Surface crt_screen(float u, float v) {
  float snow = lattice(int(u * 256), int(v * 192), 256, 131);
  float line = 0.75f + 0.25f * std::sin(v * 192 * 3.14159265f);
  float centre = 1 - 0.6f * std::min(1.f, std::hypot(u - 0.5f, (v - 0.5f) * 1.2f) * 1.6f);
  float k = snow * line * centre;
  return {Rgb{0.55f, 0.62f, 0.7f} * k};
}

}  // namespace

std::vector<TextureRecipe> floors() {
  return {
      {"tiles_hospital", "pale green hospital tiles, grimy grout, a few chips", 256, 256, 2, true, tiles_hospital},
      {"linoleum", "speckled grey-green linoleum, scuffed, one seam", 256, 256, 1, true, linoleum},
      {"metal_rusted", "painted steel flaking to rust", 256, 256, 3, true, metal_rusted},
      {"crt_screen", "a dead channel's static on a television screen, for an emission map", 256, 192, 0, false, crt_screen},
  };
}

}  // namespace texgen
