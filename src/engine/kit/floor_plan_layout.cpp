/*
 * Reads a floor plan from YAML into a FloorPlanLayout, loads the materials it names and checks
 * that its parts fit together. The describe functions name the fields of each part and their
 * limits; rules that span several fields or parts are checked afterwards, once the whole plan is
 * read. Problems go to the LoadContext at the line of the entry concerned. The work is done on a
 * local plan that replaces the caller's value at the end.
 */
#include "engine/kit/floor_plan_layout.h"

#include <fmt/format.h>

#include "engine/core/field_codec.h"
#include "engine/kit/plan_shapes.h"

namespace hf {

void PlanMaterials::describe(Describe<PlanMaterials>& d) {
  d.field("walls", &PlanMaterials::walls);
  d.field("floor", &PlanMaterials::floor);
  d.field("ceiling", &PlanMaterials::ceiling);
  d.field("exterior", &PlanMaterials::exterior);
  d.field("glass", &PlanMaterials::glass);
  d.field("roof", &PlanMaterials::roof);
}

void PlanRoom::describe(Describe<PlanRoom>& d) {
  d.field("name", &PlanRoom::name);
  d.field("outline", &PlanRoom::outline);
  d.field("floor", &PlanRoom::floor);
  d.field("ceiling", &PlanRoom::ceiling);
  d.field("materials", &PlanRoom::materials);
}

// Width and height must be above 0, while a sill may be exactly 0, for an opening that starts at
// the floor. How the opening fits its wall depends on the rooms, so check_openings sees to that.
void PlanOpening::describe(Describe<PlanOpening>& d) {
  d.field("at", &PlanOpening::at);
  d.field("floor", &PlanOpening::floor);
  d.field("kind", &PlanOpening::kind);
  d.field("width", &PlanOpening::width).above(0);
  d.field("height", &PlanOpening::height).above(0);
  d.field("sill", &PlanOpening::sill).min(0);
  d.field("prefab", &PlanOpening::prefab);
  d.field("no_door", &PlanOpening::no_door);
}

void PlanStairs::describe(Describe<PlanStairs>& d) {
  d.field("from", &PlanStairs::from);
  d.field("to", &PlanStairs::to);
  d.field("width", &PlanStairs::width).above(0);
  d.field("bottom", &PlanStairs::bottom);
  d.field("top", &PlanStairs::top);
  d.field("material", &PlanStairs::material);
  d.field("railing", &PlanStairs::railing);
  d.field("railing_material", &PlanStairs::railing_material);
}

void PlanRoof::describe(Describe<PlanRoof>& d) {
  d.field("from", &PlanRoof::from);
  d.field("to", &PlanRoof::to);
  d.field("eaves", &PlanRoof::eaves);
  d.field("pitch", &PlanRoof::pitch).above(0).max(75);
  d.field("ridge", &PlanRoof::ridge);
  d.field("overhang", &PlanRoof::overhang).min(0);
  d.field("material", &PlanRoof::material);
}

namespace {

constexpr float kLevelTolerance = 0.01f;

// Reads a list of any part that has a FieldCodec and a `line`. An item is added even when its
// fields had errors, so item i of `out` stays entry i of the YAML list; entry() relies on that to
// find the right line.
template <class T>
void read_list(const YAML::Node& n, std::vector<T>& out, LoadContext& ctx) {
  if (!n.IsSequence()) {
    ctx.error(n, "expected a list");
    return;
  }
  out.clear();
  for (size_t i = 0; i < n.size(); ++i) {
    T item;
    FieldCodec<T>::read(n[i], item, ctx);
    // YAML marks count lines from 0, editors from 1.
    item.line = n[i].Mark().line + 1;
    out.push_back(std::move(item));
  }
}

// The node of the i-th entry of `list` under `n`, for errors at its line.
YAML::Node entry(const YAML::Node& n, const char* list, size_t i) {
  // With no such list, or an index past its end, the enclosing node is returned, so an error still
  // has a place to point to.
  YAML::Node l = n[list];
  return l && l.IsSequence() && i < l.size() ? l[i] : n;
}

// Loads each path once, however many rooms share it. A failed load leaves no entry in plan.loaded,
// so the next mention tries again, and FloorPlan::on_create falls back to a plain Material for
// that path.
void load_material(const YAML::Node& at, const std::string& path, FloorPlanLayout& plan, LoadContext& ctx) {
  if (path.empty() || plan.loaded.count(path)) return;
  auto asset = std::static_pointer_cast<Material>(ctx.load_asset(typeid(Material), path, at));
  if (asset) plan.loaded.emplace(path, *asset);
}

void load_materials(const YAML::Node& n, const PlanMaterials& m, FloorPlanLayout& plan, LoadContext& ctx) {
  YAML::Node at = n["materials"] ? n["materials"] : n;
  // A material field added to PlanMaterials must be added here as well as in its describe, or its
  // file is not loaded.
  for (const std::string* p : {&m.walls, &m.floor, &m.ceiling, &m.exterior, &m.glass, &m.roof}) load_material(at, *p, plan, ctx);
}

// Whether the height ranges overlap. Touching does not count: a room from 0 to 2.7 and one from
// 2.7 to 5.4 are on different storeys and may lie above each other.
bool same_storey(const PlanRoom& a, const PlanRoom& b) { return a.floor < b.ceiling && b.floor < a.ceiling; }

void check_rooms(const YAML::Node& n, const FloorPlanLayout& plan, LoadContext& ctx) {
  std::vector<std::vector<PlanRect>> rects(plan.rooms.size());
  for (size_t i = 0; i < plan.rooms.size(); ++i) {
    const PlanRoom& r = plan.rooms[i];
    YAML::Node at = entry(n, "rooms", i);
    std::string error;
    rects[i] = outline_rects(r.outline, error);
    if (!error.empty()) ctx.error(at, fmt::format("room '{}': {}", r.name, error));
    if (!(r.ceiling > r.floor)) ctx.error(at, fmt::format("room '{}': its ceiling {} is not above its floor {}", r.name, r.ceiling, r.floor));
    // Comparing with earlier rooms alone takes each pair once, and their rectangles are already
    // worked out. The error lands on the later room and names the line of the earlier one.
    for (size_t k = 0; k < i; ++k) {
      if (!same_storey(r, plan.rooms[k])) continue;
      // Gathered into one flag, so a pair of rooms gives one error however many of their
      // rectangles meet.
      bool overlap = false;
      for (const PlanRect& a : rects[i])
        for (const PlanRect& b : rects[k]) overlap = overlap || a.overlaps(b);
      if (overlap)
        ctx.error(at, fmt::format("room '{}' overlaps room '{}' (line {})", r.name, plan.rooms[k].name, plan.rooms[k].line));
    }
  }
}

// Tests each opening against every wall it lies on, not just the first. One in a wall between two
// rooms on the same level therefore has to fit the length and height of both.
void check_openings(const YAML::Node& n, const FloorPlanLayout& plan, LoadContext& ctx) {
  float t = plan.wall_thickness;
  for (size_t i = 0; i < plan.openings.size(); ++i) {
    const PlanOpening& o = plan.openings[i];
    YAML::Node at = entry(n, "openings", i);
    bool on_a_wall = false;
    for (const PlanRoom& r : plan.rooms) {
      if (std::fabs(r.floor - o.floor) > kLevelTolerance) continue;
      for (const PlanWall& w : outline_walls(r.outline)) {
        auto along = w.position_of(o.at, t * 0.5f);
        if (!along) continue;
        on_a_wall = true;
        // Half a wall thickness stays free at each end, with a millimetre of slack for rounding.
        // With walls 0.2 thick, an opening 0.9 wide centred 0.5 along starts at 0.05, short of
        // 0.1, and is refused; centred at 0.55 it passes.
        if (*along - o.width / 2 < t / 2 - 1e-3f || *along + o.width / 2 > w.length() - t / 2 + 1e-3f)
          ctx.error(at, fmt::format("opening at [{}, {}] is {} m wide and runs past the end of room '{}''s wall "
                                    "from [{}, {}] to [{}, {}]",
                                    o.at.x, o.at.y, o.width, r.name, w.a.x, w.a.y, w.b.x, w.b.y));
        float room_height = r.ceiling - r.floor;
        // Measured from the room's floor: a sill of 0.9 and a height of 1.8 just fit 2.7 m walls.
        if (o.sill_height() + o.height > room_height + 1e-3f)
          ctx.error(at, fmt::format("opening at [{}, {}]: sill {} and height {} reach above room '{}''s "
                                    "{} m walls",
                                    o.at.x, o.at.y, o.sill_height(), o.height, r.name, room_height));
      }
    }
    if (o.kind == OpeningKind::window && o.prefab)
      ctx.error(at, fmt::format("opening at [{}, {}] is a window and cannot hold the door prefab '{}'", o.at.x, o.at.y, o.prefab.path));
    if (!on_a_wall)
      ctx.error(at, fmt::format("opening at [{}, {}] lies on no wall of a room whose floor is at {}", o.at.x, o.at.y, o.floor));
  }
}

void check_stairs(const YAML::Node& n, const FloorPlanLayout& plan, LoadContext& ctx) {
  for (size_t i = 0; i < plan.stairs.size(); ++i) {
    const PlanStairs& s = plan.stairs[i];
    YAML::Node at = entry(n, "stairs", i);
    Vec2 d = s.to - s.from;
    // Exactly one of the two differences must be non-zero. Equal answers mean a diagonal run, such
    // as [0, 0] to [2, 3], or no length at all. The y of a Vec2 is the plan's z.
    if ((std::fabs(d.x) > 1e-4f) == (std::fabs(d.y) > 1e-4f))
      ctx.error(at, fmt::format("stairs from [{}, {}] to [{}, {}] must run along x or along z", s.from.x, s.from.y, s.to.x, s.to.y));
    if (!(s.top > s.bottom)) ctx.error(at, fmt::format("stairs: top {} is not above bottom {}", s.top, s.bottom));
  }
}

void check_roofs(const YAML::Node& n, const FloorPlanLayout& plan, LoadContext& ctx) {
  for (size_t i = 0; i < plan.roofs.size(); ++i) {
    const PlanRoof& r = plan.roofs[i];
    // Written as a negated test, so equal corners are refused along with swapped ones.
    if (!(r.to.x > r.from.x && r.to.y > r.from.y))
      ctx.error(entry(n, "roofs", i), fmt::format("roof from [{}, {}] to [{}, {}]: `to` must lie past `from` in x and in z",
                                                  r.from.x, r.from.y, r.to.x, r.to.y));
  }
}

}  // namespace

void FieldCodec<FloorPlanLayout>::read(const YAML::Node& n, FloorPlanLayout& v, LoadContext& ctx) {
  // An empty value leaves v as it was.
  if (n.IsNull()) return;
  if (!n.IsMap()) {
    ctx.error(n, "a floor plan is a map (wall_thickness, materials, rooms, openings, stairs, roofs, door_prefab)");
    return;
  }
  // Starts from the defaults, so a key left out of the file gets its default and not what v held
  // before.
  FloorPlanLayout plan;
  codec::KeySet seen;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = codec::node_text(it->first);
    // When a key is repeated, the first one counts and later ones are skipped.
    if (!seen.first_time(it->first, key, ctx)) continue;
    YAML::Node value = it->second;
    if (key == "wall_thickness") {
      FieldCodec<float>::read(value, plan.wall_thickness, ctx);
      if (!(plan.wall_thickness > 0)) ctx.error(value, "wall_thickness must be above 0");
    } else if (key == "materials") {
      FieldCodec<PlanMaterials>::read(value, plan.materials, ctx);
    } else if (key == "rooms") {
      read_list(value, plan.rooms, ctx);
    } else if (key == "openings") {
      read_list(value, plan.openings, ctx);
    } else if (key == "stairs") {
      read_list(value, plan.stairs, ctx);
    } else if (key == "roofs") {
      read_list(value, plan.roofs, ctx);
    } else if (key == "door_prefab") {
      FieldCodec<AssetRef<Prefab>>::read(value, plan.door_prefab, ctx);
    } else {
      ctx.error(it->first, fmt::format("unknown floor plan key '{}' (wall_thickness, materials, rooms, openings, stairs, "
                                       "roofs, door_prefab)", key));
    }
  }
  // Waits until the loop is done because the keys may come in any order: openings can stand before
  // the rooms and the wall_thickness they are checked against.
  load_materials(n, plan.materials, plan, ctx);
  for (size_t i = 0; i < plan.rooms.size(); ++i) load_materials(entry(n, "rooms", i), plan.rooms[i].materials, plan, ctx);
  for (size_t i = 0; i < plan.stairs.size(); ++i) {
    load_material(entry(n, "stairs", i), plan.stairs[i].material, plan, ctx);
    load_material(entry(n, "stairs", i), plan.stairs[i].railing_material, plan, ctx);
  }
  for (size_t i = 0; i < plan.roofs.size(); ++i) load_material(entry(n, "roofs", i), plan.roofs[i].material, plan, ctx);
  check_rooms(n, plan, ctx);
  check_openings(n, plan, ctx);
  check_stairs(n, plan, ctx);
  check_roofs(n, plan, ctx);
  // Handed over even when the checks reported errors; those are known to ctx alone.
  v = std::move(plan);
}

std::string FieldCodec<FloorPlanLayout>::show(const FloorPlanLayout& v) {
  return fmt::format("{} rooms, {} openings, {} stairs", v.rooms.size(), v.openings.size(), v.stairs.size());
}

}  // namespace hf
