/*
 * Hashes integer lattice points into repeatable values, which value_noise blends smoothly, fbm
 * sums in octaves and cells uses to place feature points. Tiling rests on whole-number periods.
 * Coordinates are reduced with fract, and neighbours past the last cell wrap to the first.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace texgen {

namespace {

// A C++ remainder keeps the dividend's sign, hence the second step: -1 with period 4 stays -1,
// then becomes 3.
int wrap(int i, int period) { return ((i % period) + period) % period; }

}  // namespace

float lattice(int x, int y, int period, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(wrap(x, period)) * 374761393u + std::uint32_t(wrap(y, period)) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xffffff) / float(0x1000000);
}

// The edges must differ but may come in falling order: smoothstep(0.06, 0, x) is 1 at x = 0 and 0
// from 0.06 up.
float smoothstep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float mix(float a, float b, float t) { return a + (b - a) * t; }
float fract(float x) { return x - std::floor(x); }

float value_noise(float u, float v, int period, std::uint32_t seed) {
  float x = fract(u) * float(period), y = fract(v) * float(period);
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - float(ix), fy = y - float(iy);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = lattice(ix, iy, period, seed), b = lattice(ix + 1, iy, period, seed);
  float c = lattice(ix, iy + 1, period, seed), d = lattice(ix + 1, iy + 1, period, seed);
  return mix(mix(a, b, fx), mix(c, d, fx), fy);
}

float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += value_noise(u, v, period << i, seed + std::uint32_t(i) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
  }
  // Dividing by the weights used keeps the sum in 0..1: two octaves total 0.75. At least one
  // octave is needed.
  return sum / total;
}

Cells cells(float u, float v, int period, std::uint32_t seed) {
  float x = fract(u) * float(period), y = fract(v) * float(period);
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  Cells out{1e9f, 1e9f, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      // Left unwrapped so that distances hold across the tile's edge; lattice wraps them for the
      // hash, and the id is wrapped below.
      int cx = ix + dx, cy = iy + dy;
      float px = float(cx) + lattice(cx, cy, period, seed);
      float py = float(cy) + lattice(cx, cy, period, seed + 7u);
      float d = std::hypot(px - x, py - y);
      if (d < out.f1) {
        out.f2 = out.f1;
        out.f1 = d;
        out.id = wrap(cx, period) * period + wrap(cy, period);
      } else if (d < out.f2) {
        out.f2 = d;
      }
    }
  return out;
}

}  // namespace texgen
