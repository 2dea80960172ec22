#include "engine/kit/plan_geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/kit/box_mesh.h"
#include "engine/kit/plan_shapes.h"

namespace hf {

namespace {

constexpr float kCornice = 0.2f;    // an outer wall rises this far above its ceiling
constexpr float kHeadroom = 2.2f;   // stairs cut ceilings up to this above their top
constexpr float kGlass = 0.02f;
constexpr float kRailHeight = 0.9f;  // a handrail's top over the nosings, a guard's over the floor
constexpr float kRail = 0.06f;       // a handrail's section
constexpr float kBaluster = 0.035f;
constexpr float kRoofSlab = 0.12f;

ColliderBox collider_of(const PlanBox& b) { return {(b.min + b.max) * 0.5f, b.max - b.min, Quat{1, 0, 0, 0}}; }

struct Interval {
  float from, to;
};

// `whole` with the intervals taken out.
std::vector<Interval> remaining(Interval whole, std::vector<Interval> cut) {
  std::sort(cut.begin(), cut.end(), [](auto& a, auto& b) { return a.from < b.from; });
  std::vector<Interval> out;
  float at = whole.from;
  for (const Interval& c : cut) {
    if (c.from > at + 1e-4f) out.push_back({at, std::min(c.from, whole.to)});
    at = std::max(at, c.to);
  }
  if (at < whole.to - 1e-4f) out.push_back({at, whole.to});
  return out;
}

class Builder {
 public:
  explicit Builder(const FloorPlanLayout& plan) : plan_(plan), t_(plan.wall_thickness) {}

  PlanGeometry build() {
    for (const PlanRoom& r : plan_.rooms) {
      std::string ignored;
      auto rects = outline_rects(r.outline, ignored);
      slabs(r, rects);
      for (const PlanWall& w : outline_walls(r.outline)) walls(r, w);
    }
    for (size_t i = 0; i < plan_.openings.size(); ++i) {
      glass(plan_.openings[i]);
      door(plan_.openings[i], i + 1);
    }
    for (const PlanStairs& s : plan_.stairs) {
      stairs(s);
      railings(s);
    }
    for (const PlanRoof& r : plan_.roofs) roof(r);
    return std::move(out_);
  }

 private:
  const std::string& material(const std::string& own, const std::string& plan_wide) const {
    return own.empty() ? plan_wide : own;
  }

  static PlanRect footprint(const PlanStairs& s) {
    Vec2 side = glm::normalize(Vec2{-(s.to - s.from).y, (s.to - s.from).x}) * (s.width * 0.5f);
    Vec2 a = s.from - side, b = s.to + side;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  // Floors and ceilings, with the stairwells cut out of those the stairs pass through.
  void slabs(const PlanRoom& r, const std::vector<PlanRect>& rects) {
    std::vector<PlanRect> floor = rects, ceiling = rects;
    for (const PlanStairs& s : plan_.stairs) {
      if (r.floor > s.bottom + 0.01f && r.floor <= s.top + 0.01f) floor = subtract(floor, footprint(s));
      if (r.ceiling > s.bottom + 0.01f && r.ceiling < s.top + kHeadroom) ceiling = subtract(ceiling, footprint(s));
    }
    const std::string& fm = material(r.materials.floor, plan_.materials.floor);
    const std::string& cm = material(r.materials.ceiling, plan_.materials.ceiling);
    for (const PlanRect& p : floor) {
      PlanBox b{{p.x0, r.floor - kFloorSlab, p.z0}, {p.x1, r.floor, p.z1}};
      out_.drawn[{r.name, fm, PlanPart::floor}].push_back(b);
      out_.walkable.push_back(collider_of(b));
    }
    for (const PlanRect& p : ceiling) {
      PlanBox b{{p.x0, r.ceiling, p.z0}, {p.x1, r.ceiling + kCeilingSlab, p.z1}};
      out_.drawn[{r.name, cm, PlanPart::ceiling}].push_back(b);
      out_.solid.push_back(collider_of(b));
    }
  }

  std::vector<const PlanOpening*> openings_on(const PlanRoom& r, const PlanWall& w) const {
    std::vector<const PlanOpening*> out;
    for (const PlanOpening& o : plan_.openings)
      if (std::fabs(o.floor - r.floor) < 0.01f && w.position_of(o.at, t_ * 0.5f)) out.push_back(&o);
    return out;
  }

  // A box of the wall `w` from `s0` to `s1` along it, `d0` to `d1` into the room, `h0` to
  // `h1` high.
  PlanBox wall_box(const PlanWall& w, float s0, float s1, float d0, float d1, float h0, float h1) const {
    Vec2 a = w.a + w.along() * s0 + w.inward * d0, b = w.a + w.along() * s1 + w.inward * d1;
    return {{std::min(a.x, b.x), h0, std::min(a.y, b.y)}, {std::max(a.x, b.x), h1, std::max(a.y, b.y)}};
  }

  // The stretch [s0, s1] of a wall, its openings cut out, as boxes of `mat`.
  void wall_run(const PlanRoom& r, const PlanWall& w, Interval run, float d0, float d1, float bottom, float top,
                const std::string& mat) {
    std::vector<PlanBox>& drawn = out_.drawn[{r.name, mat}];
    std::vector<Interval> holes;
    std::vector<const PlanOpening*> on = openings_on(r, w);
    for (const PlanOpening* o : on) {
      float c = *w.position_of(o->at, t_ * 0.5f);
      holes.push_back({c - o->width / 2, c + o->width / 2});
    }
    auto add = [&](float s0, float s1, float h0, float h1) {
      s0 = std::max(s0, run.from);
      s1 = std::min(s1, run.to);
      if (s1 - s0 < 1e-4f || h1 - h0 < 1e-4f) return;
      PlanBox b = wall_box(w, s0, s1, d0, d1, h0, h1);
      drawn.push_back(b);
      out_.solid.push_back(collider_of(b));
    };
    for (const Interval& solid : remaining(run, holes)) add(solid.from, solid.to, bottom, top);
    for (size_t i = 0; i < on.size(); ++i) {
      float sill = r.floor + on[i]->sill_height();
      add(holes[i].from, holes[i].to, bottom, sill);
      add(holes[i].from, holes[i].to, sill + on[i]->height, top);
    }
  }

  // Where another room of the storey has the same wall from its side.
  std::vector<Interval> shared_stretches(const PlanRoom& r, const PlanWall& w) const {
    std::vector<Interval> out;
    for (const PlanRoom& other : plan_.rooms) {
      if (&other == &r || !(other.floor < r.ceiling && r.floor < other.ceiling)) continue;
      for (const PlanWall& v : outline_walls(other.outline)) {
        if (glm::dot(v.inward, w.inward) > -0.99f || std::fabs(glm::dot(v.a - w.a, w.inward)) > 1e-3f) continue;
        float p = glm::dot(v.a - w.a, w.along()), q = glm::dot(v.b - w.a, w.along());
        out.push_back({std::max(std::min(p, q), 0.f), std::min(std::max(p, q), w.length())});
      }
    }
    return out;
  }

  void walls(const PlanRoom& r, const PlanWall& w) {
    const std::string& inner = material(r.materials.walls, plan_.materials.walls);
    wall_run(r, w, {0, w.length()}, 0, t_ * 0.5f, r.floor, r.ceiling, inner);
    // The outside of the house: where no room is on the other side, a skin of the exterior
    // material, round the corners and up past the ceiling to meet the storey above.
    const std::string& outer = material(r.materials.exterior, plan_.materials.exterior);
    out_.exterior.insert(outer);
    for (Interval bare : remaining({0, w.length()}, shared_stretches(r, w))) {
      if (bare.from < 1e-3f) bare.from -= t_ * 0.5f;
      if (bare.to > w.length() - 1e-3f) bare.to += t_ * 0.5f;
      wall_run(r, w, bare, -t_ * 0.5f, 0, r.floor - kFloorSlab, r.ceiling + kCornice, outer);
    }
  }

  // A window's pane, one for both rooms it looks between.
  void glass(const PlanOpening& o) {
    if (o.kind != OpeningKind::window) return;
    for (const PlanRoom& r : plan_.rooms) {
      if (std::fabs(o.floor - r.floor) > 0.01f) continue;
      for (const PlanWall& w : outline_walls(r.outline)) {
        auto c = w.position_of(o.at, t_ * 0.5f);
        if (!c) continue;
        float sill = r.floor + o.sill_height();
        PlanBox b = wall_box(w, *c - o.width / 2, *c + o.width / 2, -kGlass / 2, kGlass / 2, sill, sill + o.height);
        const std::string& pane = material(r.materials.glass, plan_.materials.glass);
        out_.drawn[{"", pane.empty() ? kDefaultGlass : pane}].push_back(b);
        out_.solid.push_back(collider_of(b));
        return;
      }
    }
  }

  // The door prefab of a door opening, stood on the face of the first room that has it.
  void door(const PlanOpening& o, size_t number) {
    const AssetRef<Prefab>& prefab = o.prefab ? o.prefab : plan_.door_prefab;
    if (o.kind != OpeningKind::door || o.no_door || !prefab) return;
    for (const PlanRoom& r : plan_.rooms) {
      if (std::fabs(o.floor - r.floor) > 0.01f) continue;
      for (const PlanWall& w : outline_walls(r.outline)) {
        auto c = w.position_of(o.at, t_ * 0.5f);
        if (!c) continue;
        Vec2 face = w.a + w.along() * *c + w.inward * (t_ * 0.5f);
        float yaw = glm::degrees(std::atan2(-w.inward.x, -w.inward.y));
        out_.doors.push_back({prefab.get(), {face.x, r.floor, face.y}, yaw, r.name, number});
        return;
      }
    }
  }

  // Solid steps to draw; to walk, a ramp through the steps' front edges and the top step.
  void stairs(const PlanStairs& s) {
    Vec2 along2 = s.to - s.from;
    float run = glm::length(along2);
    if (run < 1e-3f || !(s.top > s.bottom)) return;
    along2 /= run;
    Vec2 side2{-along2.y, along2.x};
    float rise = s.top - s.bottom;
    int steps = std::max(1, int(std::ceil(rise / kStepRise - 1e-3f)));
    float depth = run / float(steps), step = rise / float(steps);
    const std::string& mat = material(s.material, plan_.materials.floor);
    auto box = [&](float a0, float a1, float h1) {
      Vec2 p = s.from + along2 * a0 - side2 * (s.width / 2), q = s.from + along2 * a1 + side2 * (s.width / 2);
      return PlanBox{{std::min(p.x, q.x), s.bottom, std::min(p.y, q.y)}, {std::max(p.x, q.x), h1, std::max(p.y, q.y)}};
    };
    for (int k = 0; k < steps; ++k) out_.drawn[{"", mat}].push_back(box(float(k) * depth, float(k + 1) * depth, s.bottom + float(k + 1) * step));
    out_.walkable.push_back(collider_of(box(run - depth, run, s.top)));

    Vec3 along{along2.x, 0, along2.y}, side{side2.x, 0, side2.y};
    Vec3 foot = Vec3{s.from.x, s.bottom, s.from.y} - along * depth;  // in front of the first nosing
    Vec3 head = Vec3{s.from.x, s.top, s.from.y} + along * (run - depth);
    Vec3 z = glm::normalize(head - foot);
    Vec3 x = side;
    Vec3 y = glm::cross(z, x);
    if (y.y < 0) {
      x = -x;
      y = -y;
    }
    const float thick = 0.1f;
    Vec3 centre = (foot + head) * 0.5f - y * (thick / 2);
    out_.walkable.push_back({centre, {s.width, thick, glm::distance(foot, head)}, glm::quat_cast(glm::mat3(x, y, z))});
  }

  // A box turned by `rotation` about its centre, drawn in `surface` and, when `solid`, a
  // collider.
  void posed_box(const PlanSurface& surface, Vec3 centre, Vec3 size, Quat rotation, bool solid = true) {
    Mat4 m = glm::translate(Mat4(1), centre) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), size);
    append_box(out_.shaped[surface], m);
    if (solid) out_.solid.push_back({centre, size, rotation});
  }
  void upright_box(const PlanSurface& surface, Vec3 min, Vec3 max, bool solid) {
    out_.drawn[surface].push_back({min, max});
    if (solid) out_.solid.push_back(collider_of({min, max}));
  }

  // Up the flight's chosen sides: a handrail over the nosings on a baluster a step, and a
  // guard round the stairwell on the floor above, along those sides and across the foot of
  // the well where it is high enough to be walked under from the flight.
  void railings(const PlanStairs& s) {
    Vec2 along2 = s.to - s.from;
    float run = glm::length(along2);
    if (s.railing == Railing::none || run < 1e-3f || !(s.top > s.bottom)) return;
    along2 /= run;
    Vec2 right2{-along2.y, along2.x};
    float rise = s.top - s.bottom;
    int steps = std::max(1, int(std::ceil(rise / kStepRise - 1e-3f)));
    float depth = run / float(steps), step = rise / float(steps);
    const PlanSurface surface{"", material(s.railing_material, material(s.material, plan_.materials.floor))};
    Vec3 along{along2.x, 0, along2.y}, up{0, 1, 0};
    // The nosing line: the front edge of each step's top, `a` metres along the flight.
    auto nosing = [&](float a, Vec3 side) { return Vec3{s.from.x, 0, s.from.y} + along * a + side + up * (s.bottom + step + a * step / depth); };
    float last = run - depth;  // the top step's nosing, at the upper floor
    for (bool left : {true, false}) {
      if (!s.has_railing(left)) continue;
      Vec3 side = Vec3{right2.x, 0, right2.y} * ((left ? -1.f : 1.f) * (s.width / 2 - kRail / 2));
      // The handrail, sloped from the first nosing to the last, and its collider a thin
      // wall from the nosings up to it.
      Vec3 foot = nosing(0, side), head = nosing(last, side);
      if (last > 1e-3f) {
        Vec3 z = glm::normalize(head - foot);
        Vec3 x = glm::normalize(glm::cross(up, z));
        Quat q = glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
        float length = glm::distance(foot, head);
        posed_box(surface, (foot + head) * 0.5f + up * kRailHeight, {kRail, kRail, length + kRail}, q, false);
        out_.solid.push_back({(foot + head) * 0.5f + up * (kRailHeight / 2), {kRail, kRailHeight, length}, q});
      }
      for (int k = 0; k < steps - 1; ++k) {
        float a = (float(k) + 0.5f) * depth;
        Vec3 base = Vec3{s.from.x, s.bottom + float(k + 1) * step, s.from.y} + along * a + side;
        Vec3 top = nosing(a, side) + up * kRailHeight;
        upright_box(surface, base - Vec3{kBaluster, 0, kBaluster} * 0.5f, Vec3{base.x, top.y, base.z} + Vec3{kBaluster, 0, kBaluster} * 0.5f, false);
      }
      // Along the well on the floor above, from the head back to the well's foot.
      guard(surface, Vec3{s.from.x, s.top, s.from.y} + side, Vec3{s.from.x, s.top, s.from.y} + along * last + side);
    }
    if (rise >= kHeadroom) {
      Vec3 across = Vec3{right2.x, 0, right2.y} * (s.width / 2);
      Vec3 at{s.from.x, s.top, s.from.y};
      guard(surface, at - across, at + across);
    }
  }

  // A level guard rail from `a` to `b` on the floor at their height: a rail, a post a
  // little more than every metre, and a thin solid wall under the rail.
  void guard(const PlanSurface& surface, Vec3 a, Vec3 b) {
    float length = glm::distance(a, b);
    if (length < 1e-3f) return;
    Vec3 lo = glm::min(a, b), hi = glm::max(a, b);
    Vec3 pad{kRail / 2, 0, kRail / 2};
    upright_box(surface, lo - pad + Vec3{0, kRailHeight - kRail, 0}, hi + pad + Vec3{0, kRailHeight, 0}, false);
    int posts = std::max(1, int(std::ceil(length / 1.2f)));
    for (int i = 0; i <= posts; ++i) {
      Vec3 p = glm::mix(a, b, float(i) / float(posts));
      upright_box(surface, p - Vec3{kRail, 0, kRail} * 0.5f, p + Vec3{kRail / 2, kRailHeight, kRail / 2}, false);
    }
    out_.solid.push_back(collider_of({lo - pad, hi + pad + Vec3{0, kRailHeight, 0}}));
  }

  // Two slopes from the eaves (past the walls by the overhang) to the ridge over the
  // middle, and a gable of the exterior material filling each end under them.
  void roof(const PlanRoof& r) {
    bool along_x = r.ridge == Axis::x;
    // u runs along the ridge, v across it, in the plan's x and z.
    float u0 = along_x ? r.from.x : r.from.y, u1 = along_x ? r.to.x : r.to.y;
    float v0 = along_x ? r.from.y : r.from.x, v1 = along_x ? r.to.y : r.to.x;
    auto at = [&](float u, float h, float v) { return along_x ? Vec3{u, h, v} : Vec3{v, h, u}; };
    float slope = std::tan(glm::radians(r.pitch));
    float vm = (v0 + v1) / 2, half = (v1 - v0) / 2;
    float ridge = r.eaves + half * slope;
    const PlanSurface cover{"", material(r.material, plan_.materials.roof)};
    Vec3 u_axis = glm::normalize(at(1, 0, 0) - at(0, 0, 0));
    for (float sign : {-1.f, 1.f}) {
      float v_eave = vm + sign * (half + r.overhang);
      Vec3 low = at((u0 + u1) / 2, r.eaves - r.overhang * slope, v_eave), high = at((u0 + u1) / 2, ridge, vm);
      Vec3 z = glm::normalize(high - low);
      Vec3 y = glm::normalize(glm::cross(z, u_axis));
      if (y.y < 0) y = -y;
      Vec3 x = glm::cross(y, z);
      Quat q = glm::quat_cast(glm::mat3(x, y, z));
      // Each slope reaches a slab's thickness past the ridge, so the two close over it.
      float length = glm::distance(low, high) + kRoofSlab;
      Vec3 centre = low + z * (length / 2) + y * (kRoofSlab / 2);
      posed_box(cover, centre, {u1 - u0 + 2 * r.overhang, kRoofSlab, length}, q);
    }
    const PlanSurface gable{"", material("", plan_.materials.exterior)};
    for (float u : {u0, u1}) {
      Vec3 depth = at(t_, 0, 0) - at(0, 0, 0);
      Vec3 a = at(u - t_ / 2, r.eaves, v0 - t_ / 2), b = at(u - t_ / 2, r.eaves, v1 + t_ / 2);
      Vec3 c = at(u - t_ / 2, r.eaves + (half + t_ / 2) * slope, vm);
      append_prism(out_.shaped[gable], a, b, c, depth);
    }
  }

  const FloorPlanLayout& plan_;
  float t_;
  PlanGeometry out_;
};

}  // namespace

PlanGeometry build_plan_geometry(const FloorPlanLayout& plan) { return Builder(plan).build(); }

}  // namespace hf
