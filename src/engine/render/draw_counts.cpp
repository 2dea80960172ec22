/*
 * Feeds the frame profile's named counters from small functions that rendering code calls as it
 * issues work.
 */
#include "engine/render/draw_counts.h"

#include "engine/core/frame_profile.h"

namespace hf {

namespace {
const FrameCounter draw_calls("draw_calls");
const FrameCounter triangles_drawn("triangles");
const FrameCounter program_binds("program_binds");
const FrameCounter uniform_sets("uniform_sets");
const FrameCounter vertex_uploads("vertex_uploads");
}  // namespace

// One call counts as one draw however many triangles it carries; the triangles are totalled
// separately.
void count_draw(std::size_t triangles) {
  draw_calls.add();
  triangles_drawn.add(double(triangles));
}

void count_program_bind() { program_binds.add(); }
void count_uniform_set() { uniform_sets.add(); }
void count_vertex_upload() { vertex_uploads.add(); }

}  // namespace hf
