#pragma once
// A point of a monster's route: its world position. Class-wide, every waypoint of the level
// in the engine's search order, built on first use and built again in a new level; every use
// first drops waypoints that were destroyed.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace game::AI {

class Waypoint final : public hf::Component {
 public:
  static int WaypointsCount();
  static Waypoint* GetWaypoint(int index);  // none when out of range

  static void describe(hf::Describe<Waypoint>& d) { d.passive_record(); }

 private:
  static std::vector<hf::Ref<Waypoint>>& registry();
};

}  // namespace game::AI
