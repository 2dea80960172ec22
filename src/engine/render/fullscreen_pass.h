#pragma once
// Drawing one triangle that covers the whole viewport: the sky, image effects and copies
// between targets all do it. The vertex shader hands the fragment shader `v_uv` in 0..1
// (0, 0 at the bottom left).
namespace hf {

extern const char* const fullscreen_vertex_shader;
// Needs a program in use; binds (and on first use makes) the empty vertex array it needs.
void draw_fullscreen_triangle();

}  // namespace hf
