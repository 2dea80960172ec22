#include "engine/nav/navigation_system.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/nav/nav_agent.h"

namespace hf {

namespace {
// Agents reach their system on every call (a patrolling monster a score of times a frame), and
// the engine finds a system by trying each in turn; so the last one found is remembered with
// its engine, and forgotten when it goes.
NavigationSystem* last_found = nullptr;
const Engine* last_found_in = nullptr;
}  // namespace

NavigationSystem::NavigationSystem(std::filesystem::path content_dir) : content_dir_(std::move(content_dir)) {}
NavigationSystem::~NavigationSystem() {
  if (last_found == this) last_found = nullptr;
}

NavigationSystem* NavigationSystem::find() {
  Engine& engine = Engine::current();
  if (last_found && last_found_in == &engine) return last_found;
  last_found = engine.system<NavigationSystem>();
  last_found_in = &engine;
  return last_found;
}

NavigationSystem& NavigationSystem::current() {
  if (NavigationSystem* n = find()) return *n;
  return static_cast<NavigationSystem&>(Engine::current().add_system(std::make_unique<NavigationSystem>()));
}

const NavMesh& NavigationSystem::mesh() {
  if (!mesh_.mesh) {
    Engine& e = Engine::current();
    if (!e.has_scene()) {
      static const NavMesh none;
      return none;
    }
    load_for(e.scene());
  }
  return *mesh_.mesh;
}

NavMeshSource NavigationSystem::mesh_source() {
  mesh();
  return mesh_.source;
}

void NavigationSystem::after_update() {
  if (agents_.empty()) return;
  auto dt = static_cast<float>(Engine::current().time().delta);
  // Each agent keeps clear of the others it overlaps, looked for on the grid among those
  // standing round it; one moved from outside starts its step elsewhere, so it is shown all.
  float widest = 0;
  standing_.clear();
  for (NavMeshAgent* a : agents_) {
    standing_.push_back(a->stands_at());
    widest = std::max(widest, a->radius);
  }
  grid_.build(standing_, 2 * widest);
  // Steps run no component code, so the list stays as it is while they run.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent& a = *agents_[i];
    if (a.moved_from_outside()) {
      a.step(dt, agents_);
    } else {
      grid_.near(a.stands_at(), near_);
      neighbours_.clear();
      for (std::size_t j : near_) neighbours_.push_back(agents_[j]);
      a.step(dt, neighbours_);
    }
    grid_.moved(i, a.stands_at());
  }
}

void NavigationSystem::scene_loaded(Scene& scene) { load_for(scene); }

void NavigationSystem::load_for(Scene& scene) {
  bool indexed = Engine::current().scene_index().contains(scene.name());
  mesh_ = load_nav_mesh(scene, content_dir_.empty() ? Assets::instance().root() : content_dir_, indexed);
}

void NavigationSystem::scene_unloading(Scene&) {
  mesh_ = {};
}

void NavigationSystem::add(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

}  // namespace hf
