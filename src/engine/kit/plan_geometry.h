#pragma once
// What a floor plan is built of: boxes to draw, grouped by material, pieces of other shapes
// (sloped rails, roofs, gables) already made into meshes, the boxes of its colliders:
// walkable ones (floors, stairs) and solid ones (walls, ceilings, window panes, railings,
// roofs), and the doors to stand in its door openings.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/kit/floor_plan_layout.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"

namespace hf {

struct PlanBox {
  Vec3 min, max;
};

// The window panes' key in `drawn` when the plan names no glass.
inline const std::string kDefaultGlass = "(glass)";

// A room's surfaces of one material: drawn as one mesh, so each room is lit by its own lamps.
// A floor is drawn as its top alone and a ceiling as its underside: what the room sees.
enum class PlanPart { walls, floor, ceiling };

struct PlanSurface {
  std::string room;      // "" for stairs and windows
  std::string material;  // a path, "" for none, or kDefaultGlass
  PlanPart part = PlanPart::walls;
  bool operator<(const PlanSurface& o) const {
    return std::tie(room, material, part) < std::tie(o.room, o.material, o.part);
  }
};

// A door prefab's copy: its origin on the floor in the middle of the doorway, on the face of
// the room the opening was first found in, turned so its -z looks into that room.
struct PlanDoor {
  const Prefab* prefab = nullptr;
  Vec3 position{0, 0, 0};
  float yaw = 0;  // degrees about +y
  std::string room;
  size_t opening = 0;  // its place in the plan's openings, from 1
};

struct PlanGeometry {
  std::map<PlanSurface, std::vector<PlanBox>> drawn;
  std::map<PlanSurface, Mesh> shaped;
  std::set<std::string> exterior;  // the materials of exterior skins
  std::vector<ColliderBox> walkable;
  std::vector<ColliderBox> solid;
  std::vector<PlanDoor> doors;
};

inline constexpr float kFloorSlab = 0.1f;     // metres under a floor's surface
inline constexpr float kCeilingSlab = 0.05f;  // above a ceiling's
inline constexpr float kStepRise = 0.18f;     // at most, a stair's step

PlanGeometry build_plan_geometry(const FloorPlanLayout& plan);

}  // namespace hf
