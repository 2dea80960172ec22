#pragma once
// Tileable noise for the texture synthesiser: every function takes texture coordinates in
// 0..1 and repeats exactly at 1, so the maps it makes tile without seams.
#include <cstdint>

namespace texgen {

// 0..1 from a lattice point (wrapped by `period`) and a seed.
float lattice(int x, int y, int period, std::uint32_t seed);
// Smooth value noise, 0..1, with `period` cells across the tile.
float value_noise(float u, float v, int period, std::uint32_t seed);
// Octaves of value noise, each twice as fine and half as strong; 0..1.
float fbm(float u, float v, int period, int octaves, std::uint32_t seed);
// Cellular noise with `period` cells across: the distances to the nearest and the second
// nearest feature point, in cells. f2 - f1 is small along the cells' borders (cracks).
struct Cells {
  float f1, f2;
  int id;  // which cell is nearest, for per-cell variation
};
Cells cells(float u, float v, int period, std::uint32_t seed);

float smoothstep(float edge0, float edge1, float x);
float mix(float a, float b, float t);
float fract(float x);

}  // namespace texgen
