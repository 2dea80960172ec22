#pragma once
// Draws a mesh with a material: one of the greybox shapes, or a prop's OBJ mesh asset
// (`mesh: meshes/chair.obj`, which wins over `shape`). Each renderer has its own material,
// so recolouring one never recolours another. The skinned-mesh renderer of characters is the
// same renderer under its own name.
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hf {

class MeshRenderer : public Component {
 public:
  Shape shape = Shape::box;
  AssetRef<Mesh> mesh;
  Material material;
  bool cast_shadows = true;  // into the shadow maps of shadowed lights (opaque surfaces only)

  // The mesh this renderer draws.
  std::shared_ptr<const Mesh> drawn_mesh() const;
  // World-space bounds of the drawn mesh.
  Bounds world_bounds() const;

  // A template, so the skinned renderer registers the same fields.
  template <class T>
  static void describe(Describe<T>& d) {
    d.field("shape", &MeshRenderer::shape);
    d.field("mesh", &MeshRenderer::mesh);
    d.field("material", &MeshRenderer::material);
    d.field("cast_shadows", &MeshRenderer::cast_shadows);
  }
};

class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace hf
