// Wall surfaces: two worn wallpapers, cracked plaster, brick and concrete.
#include <cmath>

#include "noise.h"
#include "texture_set.h"

namespace texgen {

namespace {

constexpr float kPi = 3.14159265f;

// Damp stains, yellowing and scuffs that every old wall gathers: darkens `c` where they lie.
Rgb aged(Rgb c, float u, float v, std::uint32_t seed) {
  float damp = smoothstep(0.55f, 0.85f, fbm(u, v, 2, 5, seed));
  float rim = smoothstep(0.5f, 0.56f, fbm(u, v, 2, 5, seed)) - damp;
  c = lerp(c, lerp(c * 0.7f, Rgb{0.36f, 0.3f, 0.18f}, 0.4f), damp * 0.6f);
  c = lerp(c, Rgb{0.28f, 0.22f, 0.12f}, std::max(rim, 0.f) * 0.35f);
  return c;
}

// Pattern one: damask stripes, a pale band and a dark band with a diamond motif.
Surface wallpaper_damask(float u, float v) {
  float band = 0.5f + 0.5f * std::sin(u * 8 * kPi);
  float du = std::fabs(fract(u * 4) - 0.5f), dv = std::fabs(fract(v * 4) - 0.5f);
  float diamond = smoothstep(0.32f, 0.28f, du + dv * 0.6f) - smoothstep(0.22f, 0.18f, du + dv * 0.6f);
  Rgb base = lerp(Rgb{0.32f, 0.38f, 0.30f}, Rgb{0.52f, 0.55f, 0.42f}, band);
  Rgb c = lerp(base, Rgb{0.62f, 0.58f, 0.40f}, diamond * 0.8f);
  c = aged(c, u, v, 51);
  float peel = smoothstep(0.78f, 0.8f, fbm(u, v, 3, 5, 57));
  c = lerp(c, Rgb{0.55f, 0.5f, 0.44f}, peel);
  return {c, 0.5f + diamond * 0.1f - peel * 0.3f, 0.85f};
}

// Pattern two: small roses on a faded pink ground in a half-drop repeat.
Surface wallpaper_roses(float u, float v) {
  float gu = u * 6, gv = v * 6;
  float row = std::floor(gv);
  gu += std::fmod(row, 2.f) * 0.5f;
  float cu = fract(gu) - 0.5f, cv = fract(gv) - 0.5f;
  float r = std::hypot(cu, cv);
  float petals = 0.5f + 0.5f * std::sin(std::atan2(cv, cu) * 5 + r * 30);
  float rose = smoothstep(0.2f, 0.16f, r) * (0.6f + 0.4f * petals);
  float leaf = smoothstep(0.08f, 0.04f, std::fabs(cv + 0.25f - cu * 0.4f)) * smoothstep(0.4f, 0.2f, std::fabs(cu));
  Rgb c = Rgb{0.62f, 0.48f, 0.45f};
  c = lerp(c, Rgb{0.28f, 0.36f, 0.22f}, leaf * 0.7f);
  c = lerp(c, Rgb{0.55f, 0.16f, 0.18f}, rose);
  c = aged(c, u, v, 61);
  return {c, 0.5f + rose * 0.08f, 0.85f};
}

// Off-white plaster, uneven, with a web of hairline cracks.
Surface plaster_cracked(float u, float v) {
  float bumps = fbm(u, v, 4, 5, 71);
  Cells k = cells(u + fbm(u, v, 4, 2, 73) * 0.03f, v, 5, 75);
  float crack = smoothstep(0.06f, 0.0f, k.f2 - k.f1) * smoothstep(0.35f, 0.6f, fbm(u, v, 3, 3, 77));
  Rgb c = lerp(Rgb{0.62f, 0.60f, 0.55f}, Rgb{0.78f, 0.76f, 0.7f}, bumps);
  c = aged(c, u, v, 79);
  c = lerp(c, Rgb{0.18f, 0.16f, 0.14f}, crack);
  return {c, bumps * 0.5f + 0.5f - crack * 0.5f, 0.9f};
}

// Running-bond brick, eight courses a tile, with recessed mortar.
Surface brick(float u, float v) {
  const int courses = 8, per_row = 4;
  float gv = v * courses;
  int row = int(std::floor(gv));
  float gu = u * per_row + (row % 2 ? 0.5f : 0.f);
  int col = int(std::floor(gu));
  float fu = gu - float(col), fv = gv - float(row);
  float mortar = std::max(smoothstep(0.05f, 0.0f, std::min(fu, 1 - fu) * 0.5f),
                          smoothstep(0.09f, 0.0f, std::min(fv, 1 - fv)));
  float tone = lattice(col, row, per_row * 2, 81);
  float grit = fbm(u, v, 16, 3, 83);
  Rgb b = lerp(Rgb{0.33f, 0.13f, 0.09f}, Rgb{0.52f, 0.24f, 0.16f}, tone) * (0.8f + 0.4f * grit);
  b = lerp(b, Rgb{0.2f, 0.2f, 0.2f}, smoothstep(0.6f, 0.9f, fbm(u, v, 2, 4, 85)) * 0.5f);  // soot
  Rgb c = lerp(b, Rgb{0.42f, 0.4f, 0.36f} * (0.7f + 0.3f * grit), mortar);
  return {c, (1 - mortar) * (0.8f + 0.2f * grit), 0.85f + 0.1f * mortar};
}

// Poured concrete: grey, blotchy, pitted with air holes and the seams of its forms.
Surface concrete(float u, float v) {
  float blotch = fbm(u, v, 3, 5, 91);
  float pits = lattice(int(u * 128), int(v * 128), 128, 93) > 0.985f ? 1.f : 0.f;
  float seam = smoothstep(0.006f, 0.0f, std::fabs(v - 0.5f));
  Rgb c = lerp(Rgb{0.32f, 0.32f, 0.31f}, Rgb{0.55f, 0.55f, 0.53f}, blotch);
  c = lerp(c, Rgb{0.12f, 0.12f, 0.12f}, std::max(pits, seam) * 0.8f);
  return {c, 0.5f + blotch * 0.2f - pits * 0.4f - seam * 0.3f, 0.9f};
}

}  // namespace

std::vector<TextureRecipe> walls() {
  return {
      {"wallpaper_damask", "worn wallpaper, pattern one: green damask stripes, damp stains, a peeled patch", 256, 256, 1, true, wallpaper_damask},
      {"wallpaper_roses", "worn wallpaper, pattern two: small roses on faded pink, damp stains", 256, 256, 1, true, wallpaper_roses},
      {"plaster_cracked", "off-white plaster with hairline cracks and damp", 256, 256, 2, true, plaster_cracked},
      {"brick", "sooty red brick, running bond, eight courses to a tile", 256, 256, 4, true, brick},
      {"concrete", "poured concrete with air holes and a form seam", 256, 256, 2, true, concrete},
  };
}

}  // namespace texgen
