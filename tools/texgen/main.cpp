// synth-textures DIR [STAMP]: writes the level kit's texture sets into DIR
// (content/textures/kit) with a README listing every file. With a STAMP file it does nothing
// when the stamp says this very program made the files that are all still there.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "../common/generated_files.h"
#include "png_out.h"
#include "texture_set.h"

using namespace texgen;

namespace {

// Clamping first makes values outside 0..1 saturate instead of wrapping round the byte: 1.2 gives
// 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t byte(float x) { return std::uint8_t(std::lround(std::clamp(x, 0.f, 1.f) * 255)); }

struct Maps {
  Picture albedo, normal, roughness;
};

// Samples the whole recipe into s before filling any picture, because the normal at a texel needs
// the heights of its four neighbours. Samples sit at texel centres, so u and v stay strictly
// inside 0..1: at width 256, x = 0 reads u = 0.5 / 256.
Maps render(const TextureRecipe& r) {
  int w = r.width, h = r.height;
  std::vector<Surface> s(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s[std::size_t(y) * w + x] = r.at((x + 0.5f) / w, (y + 0.5f) / h);
  // Wraps past the edges so that slopes at the border agree with the repeated tile: at width 256,
  // x = -1 reads column 255 and x = 256 reads column 0.
  auto at = [&](int x, int y) -> const Surface& { return s[std::size_t((y + h) % h) * w + std::size_t((x + w) % w)]; };
  Maps m;
  for (Picture* p : {&m.albedo, &m.normal, &m.roughness}) {
    p->width = w;
    p->height = h;
    p->rgb.resize(std::size_t(w) * std::size_t(h) * 3);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::size_t i = (std::size_t(y) * w + x) * 3;
      const Surface& p = at(x, y);
      // Stored as sRGB-ish values, as painted textures are.
      m.albedo.rgb[i] = byte(std::sqrt(std::max(p.albedo.r, 0.f)));
      m.albedo.rgb[i + 1] = byte(std::sqrt(std::max(p.albedo.g, 0.f)));
      m.albedo.rgb[i + 2] = byte(std::sqrt(std::max(p.albedo.b, 0.f)));
      // Tangent-space normal: x along u (right), y up the picture (against the rows).
      float dx = (at(x + 1, y).height - at(x - 1, y).height) * 0.5f * r.bump * float(w) / 64;
      // Size over 64 keeps a recipe's slopes alike at any resolution: twice the texels halve the
      // height step between neighbours but double this factor, which is 4 at 256.
      float dy = (at(x, y + 1).height - at(x, y - 1).height) * 0.5f * r.bump * float(h) / 64;
      float len = std::sqrt(dx * dx + dy * dy + 1);
      // The slope along u is negated because a normal leans away from the rise; dy keeps its sign
      // because rows run down while the map's y runs up. A flat spot gives 128, 128, 255.
      m.normal.rgb[i] = byte(-dx / len * 0.5f + 0.5f);
      m.normal.rgb[i + 1] = byte(dy / len * 0.5f + 0.5f);
      m.normal.rgb[i + 2] = byte(1 / len * 0.5f + 0.5f);
      std::uint8_t rough = byte(p.roughness);
      m.roughness.rgb[i] = m.roughness.rgb[i + 1] = m.roughness.rgb[i + 2] = rough;
    }
  return m;
}

// The order must match the pictures array in main, which pairs names with maps by index.
std::vector<std::string> files_of(const TextureRecipe& r) {
  if (!r.maps) return {r.name + ".png"};
  return {r.name + ".png", r.name + "_normal.png", r.name + "_rough.png"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: synth-textures DIR [STAMP]\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::string print = gen::program_fingerprint();
  std::vector<std::string> all;
  for (const TextureRecipe& r : texture_set())
    for (const std::string& f : files_of(r)) all.push_back(f);
  if (argc == 3 && gen::up_to_date(dir, argv[2], print, all)) return 0;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string readme =
      "# The level kit's textures\n\n"
      "Made by `tools/texgen` (the `synth-textures` program) at build time from tileable noise:\n"
      "nothing here is photographed or borrowed, and the PNG files are not kept in git. Each set\n"
      "is an albedo map `NAME.png`, a tangent-space normal map `NAME_normal.png` (x along u, y up\n"
      "the picture) and a roughness map `NAME_rough.png` (white is matte); every one tiles.\n"
      "Change a recipe in tools/texgen, rebuild, and the files and this list follow.\n\n"
      "| set | size | maps | what it is |\n|---|---|---|---|\n";
  bool ok = true;
  for (const TextureRecipe& r : texture_set()) {
    Maps m = render(r);
    std::vector<std::string> files = files_of(r);
    std::vector<const Picture*> pictures = {&m.albedo, &m.normal, &m.roughness};
    // Bounded by files, so a recipe without maps writes its albedo and the other two pictures are
    // dropped.
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::string error;
      if (!write_png(dir / files[i], *pictures[i], error)) {
        std::fprintf(stderr, "synth-textures: %s\n", error.c_str());
        ok = false;
      }
    }
    readme += fmt::format("| {} | {}x{} | {} | {} |\n", r.name, r.width, r.height,
                          r.maps ? "albedo, normal, roughness" : "albedo", r.what);
  }
  // The stamp path is handed over only if every picture was written. An earlier failure still ends
  // in exit code 1, whatever finish returns.
  ok = gen::finish(dir, readme, ok && argc == 3 ? argv[2] : nullptr, print, "synth-textures") && ok;
  return ok ? 0 : 1;
}
