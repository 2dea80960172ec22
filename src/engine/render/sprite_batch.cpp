#include "engine/render/sprite_batch.h"

#include <cstddef>

#include "engine/render/draw_counts.h"

namespace hf {

void SpriteBatch::add_quad(const Vec3 (&corner)[4], const Vec2 (&uv)[4], Vec4 color) {
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corner[i], uv[i], color});
}

void SpriteBatch::draw() {
  if (vertices_.empty()) return;
  if (!vao_ || generation_ != gl::context_generation()) {
    vao_.forget();
    buffer_.forget();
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
  }
  glBindVertexArray(vao_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  count_draw(vertices_.size() / 3);
  glBindVertexArray(0);
}

}  // namespace hf
