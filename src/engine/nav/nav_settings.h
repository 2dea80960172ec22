#pragma once
// How a scene's navigation mesh is baked: the agent it is made for and the grid it is
// rasterised on. Scene files set them under `settings: navigation:`, each key optional:
//   settings:
//     navigation: {agent_radius: 0.4, agent_height: 1.8, step_height: 0.4, max_slope: 45,
//                  cell_size: 0.2}
// The keys are checked when the scene is read; an unknown key or a value out of range is an
// error naming the key.
#include <string>

#include <yaml-cpp/yaml.h>

namespace hf {

class Scene;

struct NavSettings {
  float agent_radius = 0.4f;  // walls are kept this far from the mesh's edge
  float agent_height = 1.8f;  // the headroom an agent needs
  float step_height = 0.4f;   // the highest ledge it climbs
  float max_slope = 45;       // degrees; steeper ground is not walkable
  float cell_size = 0.2f;     // metres across a cell of the bake grid (height cells a quarter)

  float cell_height() const { return cell_size * 0.25f; }
  // "" when fine, else what is wrong, naming the key.
  static std::string read(const YAML::Node& node, NavSettings& out);
  static NavSettings of(const Scene& scene);
};

}  // namespace hf
