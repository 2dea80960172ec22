#pragma once
// Meshes as the GPU holds them, uploaded the first time they are drawn and dropped when the
// mesh itself is gone.
#include <map>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace hf {

struct GpuMesh {
  gl::VertexArray vao;
  gl::Buffer vertices;
  gl::Buffer indices;
  GLsizei index_count = 0;
};

class MeshCache {
 public:
  const GpuMesh& get(const std::shared_ptr<const Mesh>& mesh);

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  std::map<const Mesh*, Entry> entries_;
};

}  // namespace hf
