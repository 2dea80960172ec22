/*
 * Keeps a GPU copy of each mesh drawn: a lookup by address returns the stored buffers or uploads
 * the mesh first.
 */
#include "engine/render/gpu_mesh.h"

#include <cstddef>

namespace hf {

const GpuMesh& MeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  // The address alone is not enough: a new mesh can land where a dead one was, so the weak pointer
  // must still lead to this very mesh.
  if (it != entries_.end() && !it->second.mesh.expired() && it->second.mesh.lock() == mesh)
    return it->second.gpu;
  // Meshes whose assets went with an old scene give way here.
  std::erase_if(entries_, [](const auto& e) { return e.second.mesh.expired(); });

  Entry entry{mesh, {}};
  GpuMesh& g = entry.gpu;
  g.vao = gl::make_vertex_array();
  g.vertices = gl::make_buffer();
  g.indices = gl::make_buffer();
  g.index_count = static_cast<GLsizei>(mesh->indices.size());
  glBindVertexArray(g.vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be bound before this line and unbound only
  // after it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  // Map nodes stay put as others come and go, so the reference holds until a later miss finds this
  // mesh expired.
  return entries_.insert_or_assign(mesh.get(), std::move(entry)).first->second.gpu;
}

}  // namespace hf
