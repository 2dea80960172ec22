#include "engine/render/draw_counts.h"

#include "engine/core/frame_profile.h"

namespace hf {

namespace {
const FrameCounter draw_calls("draw_calls");
const FrameCounter triangles_drawn("triangles");
}  // namespace

void count_draw(std::size_t triangles) {
  draw_calls.add();
  triangles_drawn.add(double(triangles));
}

}  // namespace hf
