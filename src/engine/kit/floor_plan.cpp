#include "engine/kit/floor_plan.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/kit/box_mesh.h"
#include "engine/kit/plan_geometry.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace hf {

namespace {

// Window glass when the plan names none.
Material default_glass() {
  Material m;
  m.set_shader(Shader::find("Transparent/Diffuse"));
  m.set_color({0.45f, 0.55f, 0.6f, 0.25f});
  return m;
}

// "Surface Hall wallpaper_damask", "Surface Hall floor planks": the room, the part and the
// material's file name.
std::string surface_name(const PlanSurface& s) {
  std::string name = "Surface";
  if (!s.room.empty()) name += " " + s.room;
  if (s.part != PlanPart::walls) name += s.part == PlanPart::floor ? " floor" : " ceiling";
  if (s.material == kDefaultGlass) return name + " glass";
  if (s.material.empty()) return name;
  auto slash = s.material.find_last_of('/');
  std::string file = s.material.substr(slash == std::string::npos ? 0 : slash + 1);
  return name + " " + file.substr(0, file.find_last_of('.'));
}

}  // namespace

void FloorPlan::on_create() {
  // A copy of a built plan comes with its "Built" child already.
  for (const auto& child : object().children())
    if (child->name() == "Built") return;
  Engine& engine = Engine::current();
  GameObject& built = engine.create_object("Built", &object());
  built.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
  PlanGeometry g = build_plan_geometry(plan);

  auto child = [&](const std::string& name, int layer) -> GameObject& {
    GameObject& o = engine.create_object(name, &built);
    o.transform().set_local_pose({0, 0, 0}, Quat{1, 0, 0, 0}, {1, 1, 1});
    o.set_layer(layer);
    return o;
  };
  // Each surface's boxes and its other shapes go into one mesh.
  for (auto& [surface, boxes] : g.drawn) {
    Mesh& mesh = g.shaped[surface];
    for (const PlanBox& b : boxes) {
      if (surface.part == PlanPart::walls) append_box(mesh, b.min, b.max);
      else append_box_face(mesh, b.min, b.max, {0, surface.part == PlanPart::floor ? 1.f : -1.f, 0});
    }
  }
  for (auto& [surface, shape] : g.shaped) {
    const std::string& path = surface.material;
    auto mesh = std::make_shared<Mesh>(std::move(shape));
    mesh->name = surface_name(surface);
    finish_mesh(*mesh);
    bool outside = !path.empty() && g.exterior.count(path) && exterior_layer.layer >= 0;
    auto& r = child(mesh->name, outside ? exterior_layer.layer : object().layer()).add_component<MeshRenderer>();
    auto it = plan.loaded.find(path);
    r.material = path == kDefaultGlass ? default_glass() : it != plan.loaded.end() ? it->second : Material{};
    r.mesh.asset = std::move(mesh);
  }
  if (!g.walkable.empty()) {
    auto& c = child("Walkable", object().layer()).add_component<MeshCollider>();
    c.walkable = true;
    c.set_boxes(std::move(g.walkable));
  }
  if (!g.solid.empty()) {
    // Walls' and ceilings' tops are never ground.
    auto& c = child("Solid", object().layer()).add_component<MeshCollider>();
    c.walkable = false;
    c.set_boxes(std::move(g.solid));
  }
  // The doors, "Door <room> <n>" under "Doors", n the opening's place in the plan's list.
  GameObject* doors = nullptr;
  for (const PlanDoor& d : g.doors) {
    GameObject* door = engine.instantiate(*d.prefab);
    if (!door) continue;
    if (!doors) doors = &child("Doors", object().layer());
    door->set_name(fmt::format("Door {} {}", d.room, d.opening));
    door->transform().set_parent(&doors->transform(), false);
    door->transform().set_local_pose(d.position, Quat(glm::radians(Vec3{0, d.yaw, 0})), {1, 1, 1});
  }
}

void FloorPlan::describe(Describe<FloorPlan>& d) {
  d.field("plan", &FloorPlan::plan);
  d.field("exterior_layer", &FloorPlan::exterior_layer);
}

HF_COMPONENT(FloorPlan, "FloorPlan")

}  // namespace hf
