// Wooden planks, tree bark and upholstery fabric.
#include <cmath>

#include "noise.h"
#include "texture_set.h"

namespace texgen {

namespace {

constexpr float kPi = 3.14159265f;

// Floorboards running along u: six boards a tile, their joints staggered board by board.
Surface planks(float u, float v) {
  const int boards = 6;
  float row = v * boards;
  int board = int(std::floor(row));
  float across = row - float(board);
  float shift = lattice(board, 0, boards, 11) ;
  float along = fract(u + shift);
  // Two pieces to a board, numbered through the tile so that each gets its own tone: board 3 holds
  // pieces 6 and 7.
  int piece = board * 2 + (along < 0.5f ? 0 : 1);
  // along = 0 and along = 0.5 both give 1 and along = 0.25 gives 0, so each board has two joints a
  // tile.
  float seam_u = std::fabs(fract(along * 2) - 0.5f) * 2;  // 1 at a butt joint
  // The sine makes 54 half turns over v, an even number, so its phase matches where the tile
  // repeats; the noise inside it bends the lines by up to three full cycles.
  float grain = fbm(u * 1 + shift, v * 0.15f, 4, 3, 5) * 0.6f +
                0.4f * (0.5f + 0.5f * std::sin((v * boards * 9 + fbm(u, v, 8, 3, 9) * 6) * kPi));
  float tone = 0.75f + 0.5f * lattice(piece, board, 64, 13);
  Rgb wood = lerp(Rgb{0.30f, 0.18f, 0.09f}, Rgb{0.50f, 0.33f, 0.18f}, grain) * tone;
  float wear = fbm(u, v, 3, 4, 21);
  wood = lerp(wood, wood * 0.55f, smoothstep(0.55f, 0.8f, wear));
  float gap = std::max(smoothstep(0.06f, 0.0f, across), smoothstep(0.94f, 1.0f, across));
  gap = std::max(gap, smoothstep(0.985f, 1.0f, seam_u));
  return {lerp(wood, Rgb{0.05f, 0.03f, 0.02f}, gap), 0.6f + grain * 0.15f - gap * 0.6f,
          0.55f + 0.3f * wear + 0.15f * gap};
}

// Deep vertical furrows between ridges of bark.
Surface bark(float u, float v) {
  float warp = fbm(u, v, 4, 3, 31) * 0.25f;
  // The absolute value turns ten half waves into ten ridges a tile, with a sharp furrow at each
  // zero. The warp tiles as well, so the ridges meet at the edge.
  float ridge = std::fabs(std::sin((u + warp) * 10 * kPi));
  float detail = fbm(u * 1, v, 16, 3, 33);
  float h = ridge * 0.7f + detail * 0.3f;
  Rgb c = lerp(Rgb{0.06f, 0.05f, 0.04f}, Rgb{0.32f, 0.27f, 0.22f}, h);
  float moss = smoothstep(0.6f, 0.8f, fbm(u, v, 3, 3, 35)) * (1 - ridge);
  c = lerp(c, Rgb{0.14f, 0.2f, 0.08f}, moss * 0.7f);
  return {c, h, 0.9f};
}

// A coarse basket weave of faded red threads, worn pale in places.
Surface fabric(float u, float v) {
  // Must stay even, or the over-and-under chequer would break where the tile repeats.
  const float n = 48;
  float wu = std::sin(u * n * kPi), wv = std::sin(v * n * kPi);
  bool over = (int(std::floor(u * n)) + int(std::floor(v * n))) % 2 == 0;
  // The thread on top sets the height: where over holds, it varies with v alone, so that thread
  // runs along u and sinks to 0 at its sides.
  float thread = over ? std::fabs(wv) : std::fabs(wu);
  float fade = fbm(u, v, 4, 4, 41);
  Rgb c = lerp(Rgb{0.28f, 0.06f, 0.07f}, Rgb{0.45f, 0.15f, 0.14f}, thread * 0.6f + fade * 0.4f);
  c = lerp(c, Rgb{0.45f, 0.38f, 0.33f}, smoothstep(0.6f, 0.85f, fade) * 0.5f);
  return {c, thread * 0.8f, 0.95f};
}

}  // namespace

std::vector<TextureRecipe> wood_and_cloth() {
  return {
      {"planks", "worn wooden floorboards, six to a tile, staggered joints", 256, 256, 3, true, planks},
      {"bark", "tree bark: furrowed ridges with moss in the cracks", 256, 256, 4, true, bark},
      {"fabric", "faded red woven upholstery", 256, 256, 2, true, fabric},
  };
}

}  // namespace texgen
