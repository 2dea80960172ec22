#pragma once
// Where a scene's navigation mesh comes from. The build bakes every scene of the index into
// content/nav/NAME.nav (tools/navbake); at load a file whose stamp matches the scene is used.
// A missing, stale or damaged one is reported once per scene and run (for the scenes of the
// index, which the build bakes), and the mesh is taken
// from the cache ($XDG_CACHE_HOME/hushfall/nav/NAME.nav, ~/.cache when unset) if that one
// matches, else baked there and then and written to the cache (atomically).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/nav/nav_bake_input.h"
#include "engine/nav/nav_mesh.h"

namespace hf {

class Scene;

enum class NavMeshSource { content, cache, baked };

std::filesystem::path baked_nav_file(const std::filesystem::path& content_dir, const std::string& scene);
std::filesystem::path nav_cache_file(const std::string& scene);

// "" when content/nav holds a file baked from this very input, else why not ("missing",
// "stale", "damaged").
std::string baked_file_problem(const std::filesystem::path& file, const NavBakeInput& input);

struct LoadedNavMesh {
  std::unique_ptr<NavMesh> mesh;
  NavMeshSource source = NavMeshSource::baked;
};
// `baked_by_build`: the scene is one the build bakes (in the scene index), so a file that does
// not fit is worth a report; a scene made elsewhere (a test's) is baked and cached quietly.
LoadedNavMesh load_nav_mesh(Scene& scene, const std::filesystem::path& content_dir, bool baked_by_build);

}  // namespace hf
