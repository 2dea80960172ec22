#pragma once
// What the renderer asks of GL each frame, counted for the frame profile: draw calls with
// their triangles, program binds, uniform values sent and vertex uploads of the quads built
// on the CPU (3D text, lines, particles, the screen's 2D list).
#include <cstddef>

namespace hf {

void count_draw(std::size_t triangles);
void count_program_bind();
void count_uniform_set();
void count_vertex_upload();

}  // namespace hf
