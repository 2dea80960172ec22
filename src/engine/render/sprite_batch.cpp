/*
 * Collects quads as triangles in a CPU list and draws ranges of it from one vertex buffer. draw()
 * calls upload(), which makes the GL objects when needed and compares the whole list with a copy
 * of the last upload, so several partial draws of an unchanged list share one upload.
 */
#include "engine/render/sprite_batch.h"

#include <cstring>

#include "engine/render/draw_counts.h"

namespace hf {

void SpriteBatch::add_quad(const Vec3 (&corner)[4], const Vec2 (&uv)[4], Vec4 color) {
  // Two triangles share the diagonal from corner 0 to corner 2, so the second quad starts at
  // vertex 6.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corner[i], uv[i], color});
}

void SpriteBatch::upload() {
  if (!vao_ || generation_ != gl::context_generation()) {
    vao_.forget();
    buffer_.forget();
    // The new buffer is empty; a matching old copy would wrongly skip its first upload.
    uploaded_.clear();
    generation_ = gl::context_generation();
    vao_ = gl::make_vertex_array();
    buffer_ = gl::make_buffer();
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  } else {
    glBindVertexArray(vao_.id());
  }
  if (uploaded_.size() == vertices_.size() &&
      std::memcmp(uploaded_.data(), vertices_.data(), vertices_.size() * sizeof(SpriteVertex)) == 0)
    return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  uploaded_ = vertices_;
  count_vertex_upload();
}

void SpriteBatch::draw(std::size_t first, std::size_t count) {
  // A range past the end is dropped whole, not shortened.
  if (count == 0 || first + count > vertices_.size()) return;
  upload();
  glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
  count_draw(count / 3);
  glBindVertexArray(0);
}

}  // namespace hf
