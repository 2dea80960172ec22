/*
 * Picks a scene's mesh by comparing the stamp of its bake input with the stamps in two files,
 * content first and then cache, and bakes only when neither matches. Both files go through the
 * same check, in which an empty problem string means the file can be used. A fresh bake is stored
 * under the input's stamp, so a later load with the same input can take it from the cache.
 */
#include "engine/nav/nav_mesh_store.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/nav_file.h"

namespace hf {

namespace fs = std::filesystem;

fs::path baked_nav_file(const fs::path& content_dir, const std::string& scene) {
  return content_dir / "nav" / (scene + ".nav");
}

// An empty variable counts as unset: with XDG_CACHE_HOME empty and HOME=/home/u, scene "a" gives
// /home/u/.cache/hushfall/nav/a.nav.
fs::path nav_cache_file(const std::string& scene) {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".cache";
  else base = fs::temp_directory_path();
  return base / "hushfall" / "nav" / (scene + ".nav");
}

namespace {
// The read result is judged first, so stamps are compared only for a file that was neither missing
// nor damaged.
std::string problem_of(NavFileRead read, const NavFile& file, const NavBakeInput& input) {
  if (read == NavFileRead::missing) return "missing";
  if (read == NavFileRead::damaged) return "damaged";
  return file.stamp == input.stamp ? "" : "stale";
}

// Once per scene and run, however often it is loaded.
bool first_report(const std::string& scene) {
  static std::mutex guard;
  static std::set<std::string> reported;
  std::lock_guard lock(guard);
  // `second` is true only when the name was not in the set yet.
  return reported.insert(scene).second;
}
}  // namespace

std::string baked_file_problem(const fs::path& file, const NavBakeInput& input) {
  NavFile nav;
  NavFileRead read = read_nav_file(file, nav);
  return problem_of(read, nav, input);
}

LoadedNavMesh load_nav_mesh(Scene& scene, const fs::path& content_dir, bool baked_by_build) {
  NavBakeInput input = NavBakeInput::of(scene);
  fs::path baked = baked_nav_file(content_dir, scene.name());
  NavFile nav;
  std::string problem = problem_of(read_nav_file(baked, nav), nav, input);
  if (problem.empty()) return {std::make_unique<NavMesh>(nav.tile), NavMeshSource::content};
  // `baked_by_build` is tested first, so a quiet load does not use up the scene's one report.
  if (baked_by_build && first_report(scene.name()))
    log_warning("navigation: {} is {}; the scene's mesh is baked at load", baked.string(), problem);

  fs::path cached = nav_cache_file(scene.name());
  NavFile cache;
  if (problem_of(read_nav_file(cached, cache), cache, input).empty())
    return {std::make_unique<NavMesh>(cache.tile), NavMeshSource::cache};

  std::string error;
  NavFile fresh{input.stamp, bake_nav_mesh(input, error)};
  if (!error.empty()) log_error("navigation: scene '{}' could not be baked: {}", scene.name(), error);
  // A failed write is only logged, since the mesh returned is built from the tile in memory.
  if (std::string w = write_nav_file(cached, fresh); !w.empty())
    log_warning("navigation: could not cache the mesh of '{}' in {}: {}", scene.name(), cached.string(), w);
  return {std::make_unique<NavMesh>(fresh.tile), NavMeshSource::baked};
}

}  // namespace hf
