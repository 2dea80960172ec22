/*
 * Darkens and colour-splits the picture in one fragment shader pass, by distance from the centre.
 */
#include "engine/render/vignetting.h"

namespace hf {

namespace {
// Distance is in screen heights, so the shading is round on any aspect. With smoothness 0.5 it
// runs from 0.3 to 0.95; a 16:9 corner, at about 1.02, is fully dark and at intensity 0.75 keeps a
// quarter of its colour.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_intensity, u_smoothness, u_aberration;
void main() {
  vec2 d = v_uv - 0.5;
  float r = length(d * vec2(u_resolution.x / u_resolution.y, 1.0));
  vec2 shift = d * u_aberration * 0.012 * r * r * 4.0;
  vec3 c = vec3(texture(u_image, v_uv + shift).r, texture(u_image, v_uv).g,
                texture(u_image, v_uv - shift).b);
  float dark = smoothstep(0.3, 0.5 + u_smoothness * 0.9, r);
  frag = vec4(c * (1.0 - u_intensity * dark), 1.0);
}
)";
}  // namespace

void Vignetting::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_intensity", intensity);
    p.set("u_smoothness", smoothness);
    p.set("u_aberration", chromatic_aberration);
  });
}

void Vignetting::describe(Describe<Vignetting>& d) {
  d.field("intensity", &Vignetting::intensity);
  d.field("smoothness", &Vignetting::smoothness);
  d.field("chromatic_aberration", &Vignetting::chromatic_aberration);
}

HF_COMPONENT(Vignetting, "Vignetting")

}  // namespace hf
