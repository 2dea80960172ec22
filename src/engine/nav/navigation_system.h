#pragma once
// Navigation for the running scene: it owns the scene's mesh (nav_mesh_store.h says where
// the mesh comes from), answers path and ray queries on it, and moves the enabled agents in
// `after_update`, in the order they were enabled. The mesh is made as a scene is loaded, from
// its objects as the file has them (before any of them wakes, as the build's bake sees them),
// or on first use if the system came later, and dropped when the scene goes; a scene with no
// walkable geometry has an empty mesh, on which every query fails and agents stand.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent_grid.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_store.h"

namespace hf {

class NavMeshAgent;

class NavigationSystem final : public EngineSystem {
 public:
  explicit NavigationSystem(std::filesystem::path content_dir = {});
  ~NavigationSystem() override;

  // The running engine's navigation; made on first use when the runtime has not added one.
  static NavigationSystem& current();
  static NavigationSystem* find();

  // The running scene's mesh, made now if this scene has none yet.
  const NavMesh& mesh();
  // Where the mesh in use came from.
  NavMeshSource mesh_source();
  // Drops the mesh, so the next use makes it again from the scene as it stands (tests and
  // tools that build levels in code).
  void rebuild() { mesh_ = {}; }

  NavPath find_path(Vec3 from, Vec3 to, unsigned area_mask = kAllNavAreas) { return mesh().find_path(from, to, area_mask); }
  NavRayHit raycast(Vec3 from, Vec3 to, unsigned area_mask = kAllNavAreas) { return mesh().raycast(from, to, area_mask); }

  void after_update() override;
  void scene_loaded(Scene&) override;
  void scene_unloading(Scene&) override;

  // ---- used by the agents ----
  void add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

 private:
  void load_for(Scene& scene);
  std::filesystem::path content_dir_;
  LoadedNavMesh mesh_;
  std::vector<NavMeshAgent*> agents_;
  // A frame's steering, kept between frames so that it allocates nothing once grown.
  NavAgentGrid grid_;
  std::vector<Vec3> standing_;
  std::vector<std::size_t> near_;
  std::vector<NavMeshAgent*> neighbours_;
};

}  // namespace hf
