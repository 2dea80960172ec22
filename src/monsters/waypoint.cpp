#include "monsters/waypoint.h"

#include "engine/core/engine.h"

namespace game::AI {

namespace {
struct Registry {
  std::vector<hf::Ref<Waypoint>> waypoints;
  // The level it was built in: its scene, and that scene's first root, which a load
  // destroys, so a new scene at the old one's address is still told apart.
  const hf::Scene* scene = nullptr;
  hf::Ref<hf::GameObject> witness;
  bool built = false;
};
Registry& state() {
  static Registry r;
  return r;
}
}  // namespace

std::vector<hf::Ref<Waypoint>>& Waypoint::registry() {
  Registry& r = state();
  hf::Engine& e = hf::engine();
  const hf::Scene* scene = e.has_scene() ? &e.scene() : nullptr;
  bool same_level = r.built && r.scene == scene && (r.witness || !scene || scene->roots().empty());
  if (!same_level) {
    r = Registry{};
    r.scene = scene;
    r.built = true;
    if (scene && !scene->roots().empty()) r.witness = hf::Ref<hf::GameObject>(scene->roots().front().get());
    for (Waypoint* w : e.find_all<Waypoint>()) r.waypoints.emplace_back(w);
  }
  std::erase_if(r.waypoints, [](const auto& w) { return !w; });
  return r.waypoints;
}

int Waypoint::WaypointsCount() { return static_cast<int>(registry().size()); }

Waypoint* Waypoint::GetWaypoint(int index) {
  auto& list = registry();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  list[static_cast<size_t>(index)]->mark_read();
  return list[static_cast<size_t>(index)].get();
}

}  // namespace game::AI

HF_COMPONENT(game::AI::Waypoint, "Waypoint")
