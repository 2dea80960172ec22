#pragma once
// A patch of outdoor ground from a height map: a grid of `cells` x `cells` squares over
// `size` metres (centred on the object), each corner raised by the map's red channel times
// `height` (the picture covers the patch once, its top row along +z). Ground is drawn in
// `grass`, and in `mud` where the map's green channel is over one half or within `path_width` of a `mud_paths` line (a trodden path). `flatten` rectangles
// ([x0, z0, x1, z1]) are held 0.15 m under 0, blending out over two metres, so a building
// stands level with its floors at 0 just above the ground. Built when the object first wakes under a child "Built": a mesh for each
// material and one walkable collider ("Built/Ground", a HeightfieldCollider on the drawn
// corners, so the ground walked on is the ground seen).
//
//   - type: Terrain
//     size: [60, 60]
//     cells: 60
//     height_map: textures/kit/yard_heights.png
//     height: 1.2
//     grass: materials/grass.material
//     mud: materials/mud.material
//     mud_paths: [[[2.5, -1], [2.5, -12], [4, -20]]]
//     flatten: [[-1, -1, 13, 11]]
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace hf {

class Terrain : public Component {
 public:
  Vec2 size{40, 40};
  int cells = 40;
  AssetRef<Texture> height_map;
  float height = 1;
  Material grass, mud;
  std::vector<std::vector<Vec2>> mud_paths;
  float path_width = 1.6f;
  std::vector<Vec4> flatten;

  // The ground's height at a point of the object's own plane (x, z).
  float height_at(Vec2 p) const;
  // How muddy the ground is there, 0..1.
  float mud_at(Vec2 p) const;

  void on_create() override;
  static void describe(Describe<Terrain>& d);
};

}  // namespace hf
