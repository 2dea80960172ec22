#pragma once
// Meshes made of boxes: the floor-plan builder's walls and slabs and the prop library's
// pieces. Each face carries coordinates in metres across it, so a material's own coordinates
// and its projections both tile evenly.
#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace hf {

// Adds the unit box (-0.5..0.5 on each axis) carried by `transform`.
void append_box(Mesh& mesh, const Mat4& transform);
// Adds the axis-aligned box from `min` to `max`.
void append_box(Mesh& mesh, Vec3 min, Vec3 max);
// Adds the face of the axis-aligned box from `min` to `max` looking along `normal` (one of
// the six axis directions) alone.
void append_box_face(Mesh& mesh, Vec3 min, Vec3 max, Vec3 normal);
// Adds the triangle a, b, c drawn out along `depth` into a prism: a gable end, a wedge.
void append_prism(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 depth);
// Finishes a mesh built by appending: triangles facing out, bounds.
void finish_mesh(Mesh& mesh);

}  // namespace hf
