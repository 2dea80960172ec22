// navbake [CONTENT_DIR]: bakes the navigation mesh of every scene of the index into
// CONTENT_DIR/nav/NAME.nav, stamped with the hash of what it was baked from. A file whose
// stamp still matches is left alone, so a build bakes only the scenes that changed. Prints one
// line per scene it baked; exits 1 when a scene could not be read or baked.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/nav_file.h"
#include "engine/nav/nav_mesh_store.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path(HUSHFALL_CONTENT_DIR);
  if (argc > 2 || !fs::is_directory(dir)) {
    std::fprintf(stderr, "usage: navbake [CONTENT_DIR]\n");
    return 2;
  }
  hf::LogCapture log;  // what building scenes without running them says is not ours to print
  hf::Assets::instance().set_root(dir);
  if (std::string error = hf::load_project_layers(dir); !error.empty()) {
    std::fprintf(stderr, "navbake: %s\n", error.c_str());
    return 1;
  }
  std::string index_error;
  hf::SceneIndex index = hf::SceneIndex::load(dir, index_error);
  if (!index_error.empty()) {
    std::fprintf(stderr, "navbake: %s\n", index_error.c_str());
    return 1;
  }
  int failures = 0;
  for (const std::string& name : index.names) {
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_file(dir / "scenes" / (name + ".scene"), name, errors);
    if (!scene || !errors.empty()) {
      // scene-check names the faults; the game bakes such a scene when it is mended.
      std::fprintf(stderr, "navbake: scene '%s' has errors and was not baked\n", name.c_str());
      ++failures;
      continue;
    }
    hf::NavBakeInput input = hf::NavBakeInput::of(*scene);
    fs::path file = hf::baked_nav_file(dir, name);
    if (hf::baked_file_problem(file, input).empty()) continue;
    std::string error;
    hf::NavFile nav{input.stamp, hf::bake_nav_mesh(input, error)};
    if (!error.empty()) {
      std::fprintf(stderr, "navbake: %s: %s\n", name.c_str(), error.c_str());
      ++failures;
      continue;
    }
    if (std::string w = hf::write_nav_file(file, nav); !w.empty()) {
      std::fprintf(stderr, "navbake: %s: %s\n", file.string().c_str(), w.c_str());
      ++failures;
      continue;
    }
    std::printf("navbake: %s (%d triangles in, %zu bytes out)\n", name.c_str(), input.triangle_count(),
                nav.tile.size());
  }
  return failures ? 1 : 0;
}
