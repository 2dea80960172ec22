// Ground and sky: grass, mud and the night sky with its moon.
#include <cmath>

#include "noise.h"
#include "texture_set.h"

namespace texgen {

namespace {

constexpr float kPi = 3.14159265f;

// Rough autumn grass: blades of many greens over dark soil, dead straw in patches.
Surface grass(float u, float v) {
  float blades = fbm(u * 1, v, 64, 2, 131);
  float clumps = fbm(u, v, 4, 4, 133);
  float dead = smoothstep(0.55f, 0.75f, fbm(u, v, 3, 4, 135));
  Rgb green = lerp(Rgb{0.08f, 0.14f, 0.05f}, Rgb{0.22f, 0.32f, 0.11f}, blades);
  Rgb straw = lerp(Rgb{0.28f, 0.24f, 0.12f}, Rgb{0.42f, 0.37f, 0.2f}, blades);
  Rgb c = lerp(green, straw, dead) * (0.7f + 0.5f * clumps);
  return {c, blades * 0.7f + clumps * 0.3f, 0.95f};
}

// Dark wet mud with puddles that shine and ruts that hold them.
Surface mud(float u, float v) {
  float lumps = fbm(u, v, 6, 5, 141);
  float puddle = smoothstep(0.36f, 0.3f, fbm(u, v, 2, 4, 143));
  Rgb c = lerp(Rgb{0.12f, 0.09f, 0.06f}, Rgb{0.27f, 0.2f, 0.13f}, lumps);
  c = lerp(c, Rgb{0.06f, 0.05f, 0.04f}, puddle * 0.8f);
  float stones = lattice(int(u * 96), int(v * 96), 96, 145) > 0.97f ? 1.f : 0.f;
  c = lerp(c, Rgb{0.3f, 0.28f, 0.25f}, stones * 0.7f);
  return {c, lumps * (1 - puddle) * 0.8f + stones * 0.2f, mix(0.8f, 0.08f, puddle)};
}

// The night sky as a panorama: u goes round the horizon, v from the zenith (0) to straight
// down (1). Stars, a waning moon low in the south-east and torn clouds across both.
Surface night_sky(float u, float v) {
  float elevation = (0.5f - v) * kPi;  // radians above the horizon
  float up = std::sin(elevation);
  Rgb c = lerp(Rgb{0.07f, 0.08f, 0.11f}, Rgb{0.012f, 0.016f, 0.035f}, smoothstep(0.f, 0.7f, up));
  if (up < 0) return {lerp(Rgb{0.05f, 0.055f, 0.07f}, Rgb{0.02f, 0.02f, 0.025f}, smoothstep(0.f, -0.3f, up))};
  float star = lattice(int(u * 1024), int(v * 512), 1024, 151);
  if (star > 0.996f) c = c + Rgb{0.5f, 0.5f, 0.55f} * ((star - 0.996f) / 0.004f) * smoothstep(0.02f, 0.2f, up);
  // The moon: its centre at 0.3 round and 22 degrees up, half a tile's width across 0.035.
  float moon_el = 22 * kPi / 180, moon_u = 0.3f;
  float du = (u - moon_u) * 2 * kPi * std::cos(elevation);
  float dv = elevation - moon_el;
  float d = std::hypot(du, dv);
  float disc = smoothstep(0.075f, 0.068f, d);
  float shade = smoothstep(0.075f, 0.03f, std::hypot(du + 0.03f, dv - 0.01f));  // the waning side
  float maria = fbm(u * 8, v * 8, 8, 3, 153);
  Rgb moon = lerp(Rgb{0.75f, 0.75f, 0.7f}, Rgb{0.95f, 0.94f, 0.88f}, maria) * mix(1.f, 0.35f, 1 - shade);
  float halo = std::exp(-d * 9) * 0.25f;
  c = lerp(c + Rgb{0.3f, 0.32f, 0.36f} * halo, moon, disc);
  float cloud = smoothstep(0.45f, 0.75f, fbm(u, v * 2, 4, 5, 155)) * smoothstep(0.f, 0.15f, up);
  Rgb lit = lerp(Rgb{0.05f, 0.055f, 0.07f}, Rgb{0.22f, 0.23f, 0.26f}, std::exp(-d * 4));
  c = lerp(c, lit, cloud * 0.85f);
  return {c};
}

// A terrain's height map: red the height (gentle rolls and a rise towards the edges), green
// the puddles of mud in its hollows.
Surface yard_heights(float u, float v) {
  float rolls = fbm(u, v, 3, 4, 161);
  float edge = std::max(std::fabs(u - 0.5f), std::fabs(v - 0.5f)) * 2;
  float h = std::clamp(rolls * 0.6f + smoothstep(0.5f, 1.f, edge) * 0.5f, 0.f, 1.f);
  float hollow = smoothstep(0.42f, 0.3f, rolls) * smoothstep(0.8f, 0.5f, edge);
  return {Rgb{h * h, hollow, 0}};
}

}  // namespace

std::vector<TextureRecipe> outdoors() {
  return {
      {"grass", "rough grass with patches of dead straw", 256, 256, 3, true, grass},
      {"mud", "wet mud with shining puddles and a few stones", 256, 256, 3, true, mud},
      {"yard_heights", "a terrain's height map: red the height, green the mud in its hollows (no gamma)", 128, 128, 0, false, yard_heights},
      {"night_sky", "night sky panorama (u round the horizon, v from the zenith down): stars, a waning moon, torn clouds", 1024, 512, 0, false, night_sky},
  };
}

}  // namespace texgen
