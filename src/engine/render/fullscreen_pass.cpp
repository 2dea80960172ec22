/*
 * Draws one oversized triangle without any vertex data, its corners worked out from the vertex
 * number.
 */
#include "engine/render/fullscreen_pass.h"

#include "engine/render/draw_counts.h"
#include "engine/render/gl.h"

namespace hf {

// Vertices 0, 1 and 2 get uv (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and (-1,3); the
// visible part spans uv 0 to 1.
const char* const fullscreen_vertex_shader = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

void draw_fullscreen_triangle() {
  static gl::VertexArray vao;
  static unsigned generation = 0;
  if (!vao || generation != gl::context_generation()) {
    // The assignment below would otherwise delete the old number in the new context.
    vao.forget();
    vao = gl::make_vertex_array();
    generation = gl::context_generation();
  }
  glBindVertexArray(vao.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  count_draw(1);
}

}  // namespace hf
