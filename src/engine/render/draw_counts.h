#pragma once
// Every draw call the renderer issues is counted for the frame profile, with its triangles.
#include <cstddef>

namespace hf {

void count_draw(std::size_t triangles);

}  // namespace hf
