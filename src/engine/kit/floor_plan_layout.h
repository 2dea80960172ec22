#pragma once
// A floor plan: rooms as outlines on the ground with a floor and a ceiling height, openings
// (doors and windows) in their walls, and stairs between floors. The `FloorPlan` component
// reads one from its scene file and builds it (see floor_plan.h and docs/content.md):
//
//   plan:
//     wall_thickness: 0.2                       # metres, shared by the two rooms either side
//     materials: {walls: materials/plaster_cracked.material, floor: materials/planks.material,
//                 ceiling: materials/plaster_cracked.material, exterior: materials/brick.material}
//     rooms:
//       - {name: Hall, outline: [[0, 0], [4, 0], [4, 6], [0, 6]], floor: 0, ceiling: 2.8,
//          materials: {walls: materials/wallpaper_damask.material}}
//     openings:
//       - {at: [4, 2], kind: door, width: 0.9, height: 2.1}
//       - {at: [0, 3], kind: window, width: 1.2, height: 1.1, sill: 0.9}
//       - {at: [2, 6], floor: 3, kind: window}   # `floor`: the storey whose walls it cuts
//       - {at: [2, 0], kind: door, no_door: true}  # an open doorway, no door in it
//     door_prefab: prefabs/door_0_9.prefab       # stood in every door opening
//     stairs:
//       - {from: [1, 1], to: [1, 5], width: 1, bottom: 0, top: 3, railing: right}
//     roofs:
//       - {from: [0, 0], to: [4, 6], eaves: 5.8, pitch: 35, ridge: z, overhang: 0.3}
//
// A railing (left, right or both, seen walking up) runs up the flight's open side and round
// the stairwell on the floor above. A roof is pitched over a rectangle from its eaves, its
// ridge along x or z, with gable ends in the exterior material; `materials.roof` covers it.
//
// Outlines are points [x, z] in the plan object's space, edges along x or z. A wall stands
// inside its room, half the thickness deep, so the rooms either side of a wall each show
// their own material and an opening at a point cuts both. Faults are errors at their line:
// overlapping rooms, an opening on no wall, past its wall's ends or taller than its room,
// a door prefab in a window, stairs that do not run along x or z.
#include <map>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/render/material.h"

namespace hf {

enum class OpeningKind { door, window };
enum class Railing { none, left, right, both };
enum class Axis { x, z };

template <>
struct EnumNames<OpeningKind> {
  static constexpr std::pair<OpeningKind, const char*> table[] = {{OpeningKind::door, "door"},
                                                                  {OpeningKind::window, "window"}};
};

template <>
struct EnumNames<Railing> {
  static constexpr std::pair<Railing, const char*> table[] = {
      {Railing::none, "none"}, {Railing::left, "left"}, {Railing::right, "right"}, {Railing::both, "both"}};
};

template <>
struct EnumNames<Axis> {
  static constexpr std::pair<Axis, const char*> table[] = {{Axis::x, "x"}, {Axis::z, "z"}};
};

// Material asset paths; "" takes the plan's own. `glass` fills the windows.
struct PlanMaterials {
  std::string walls, floor, ceiling, exterior, glass, roof;
  static void describe(Describe<PlanMaterials>& d);
};

struct PlanRoom {
  std::string name;
  std::vector<Vec2> outline;
  float floor = 0;
  float ceiling = 2.8f;
  PlanMaterials materials;
  int line = 0;  // where the scene file wrote it
  static void describe(Describe<PlanRoom>& d);
};

struct PlanOpening {
  Vec2 at{0, 0};
  float floor = 0;
  OpeningKind kind = OpeningKind::door;
  float width = 0.9f;
  float height = 2.1f;
  float sill = -1;  // -1: 0 for a door, 0.9 m for a window
  AssetRef<Prefab> prefab;  // the door stood in it; none takes the plan's `door_prefab`
  bool no_door = false;     // an open doorway even when the plan has a door prefab
  int line = 0;
  float sill_height() const { return sill >= 0 ? sill : (kind == OpeningKind::door ? 0.f : 0.9f); }
  static void describe(Describe<PlanOpening>& d);
};

struct PlanStairs {
  Vec2 from{0, 0};  // the foot of the flight, middle of its width
  Vec2 to{0, 3};    // the head
  float width = 1;
  float bottom = 0;
  float top = 3;
  std::string material;  // "" takes the plan's floor material
  Railing railing = Railing::none;
  std::string railing_material;  // "" takes the stairs' own
  int line = 0;
  bool has_railing(bool left) const { return railing == Railing::both || railing == (left ? Railing::left : Railing::right); }
  static void describe(Describe<PlanStairs>& d);
};

// A pitched roof over the rectangle from `from` to `to`: two slopes rising at `pitch`
// degrees from the eaves to a ridge along `ridge`, reaching `overhang` past the walls.
struct PlanRoof {
  Vec2 from{0, 0};
  Vec2 to{4, 4};
  float eaves = 3;
  float pitch = 35;
  Axis ridge = Axis::x;
  float overhang = 0.3f;
  std::string material;  // "" takes the plan's roof material
  int line = 0;
  static void describe(Describe<PlanRoof>& d);
};

struct FloorPlanLayout {
  float wall_thickness = 0.2f;
  PlanMaterials materials;
  std::vector<PlanRoom> rooms;
  std::vector<PlanOpening> openings;
  std::vector<PlanStairs> stairs;
  std::vector<PlanRoof> roofs;
  AssetRef<Prefab> door_prefab;  // the door of every door opening that names none
  // Every material the plan names, loaded, by path.
  std::map<std::string, Material> loaded;
};

// Reads the plan as a record, then loads its materials and checks how its pieces fit
// together, each fault at its line.
template <>
struct FieldCodec<FloorPlanLayout> {
  static void read(const YAML::Node& n, FloorPlanLayout& v, LoadContext& ctx);
  static void copy(const FloorPlanLayout& s, FloorPlanLayout& d, const CloneMap&) { d = s; }
  static std::string show(const FloorPlanLayout& v);
};

}  // namespace hf
