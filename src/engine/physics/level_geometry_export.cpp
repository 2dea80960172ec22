// The physics module's share of a level's static geometry: every solid collider that stands
// still (no rigid body carries it, it is no trigger volume and no character's capsule).
// Spheres and capsules go out as the boxes around them: the level is built of boxes, and a
// bake only needs to know where the solid is.
#include "engine/core/game_object.h"
#include "engine/core/level_geometry.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace hf {
namespace {

Vec3 half_extents_of(const ShapePiece& p) {
  switch (p.kind) {
    case ShapePiece::Kind::box:
    case ShapePiece::Kind::heightfield: return p.half_extents;
    case ShapePiece::Kind::sphere: return {p.radius, p.radius, p.radius};
    case ShapePiece::Kind::capsule: return {p.radius, p.radius + p.half_segment, p.radius};
  }
  return p.half_extents;
}

// A height grid's two triangles a cell, facing up.
void append_ground_triangles(LevelGeometry& g, const Pose& pose, const HeightGrid& grid) {
  auto base = std::uint32_t(g.vertices.size());
  Vec2 half = grid.half_size();
  for (int k = 0; k < grid.rows; ++k)
    for (int i = 0; i < grid.columns; ++i)
      g.vertices.push_back(pose.apply({float(i) * grid.spacing.x - half.x, grid.height(i, k), float(k) * grid.spacing.y - half.y}));
  auto at = [&](int i, int k) { return base + std::uint32_t(k * grid.columns + i); };
  for (int k = 0; k + 1 < grid.rows; ++k)
    for (int i = 0; i + 1 < grid.columns; ++i)
      for (std::uint32_t v : {at(i, k), at(i + 1, k + 1), at(i + 1, k), at(i, k), at(i, k + 1), at(i + 1, k + 1)})
        g.indices.push_back(v);
}

// The bake runs as the scene loads, before anything wakes, so a body is asked whether it is
// switched on rather than whether it is live yet.
bool carried_by_body(const Collider& c) {
  for (const GameObject* o = &c.object(); o; o = o->parent())
    if (const Rigidbody* b = o->get_component<Rigidbody>(); b && b->enabled()) return true;
  return false;
}

bool stands_still(const Collider& c) {
  return c.enabled() && !c.is_trigger() && !carried_by_body(c) && !dynamic_cast<const CharacterController*>(&c);
}

void export_colliders(Scene& scene, std::vector<LevelGeometry>& out) {
  scene.for_each_object([&](GameObject& o) {
    if (!o.active_in_hierarchy()) return;
    for (Collider* c : o.get_components<Collider>()) {
      if (!stands_still(*c)) continue;
      LevelGeometry g;
      g.source = LevelGeometry::Source::collider;
      g.object = &o;
      g.obstacle = c->walkable == false;
      Pose pose = c->pose();
      for (const ShapePiece& p : c->pieces()) {
        if (p.kind == ShapePiece::Kind::heightfield) append_ground_triangles(g, pose.then({p.center, p.rotation}), *p.grid);
        else append_box_triangles(g, pose.apply(p.center), pose.rotation * p.rotation, half_extents_of(p));
      }
      if (!g.indices.empty()) out.push_back(std::move(g));
    }
  });
}

const bool registered = register_level_geometry_exporter(export_colliders);

}  // namespace
}  // namespace hf
