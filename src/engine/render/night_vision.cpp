/*
 * Draws the night-vision effect in a single shader pass: the image's brightness is amplified,
 * disturbed by grain, then tinted and darkened by scan lines and a rim. The component's fields
 * reach the shader as uniforms on each render.
 */
#include "engine/render/night_vision.h"

namespace hf {

namespace {
// The exponential keeps amplified light below 1 before grain: a luma of 0.25 at brightness 4 gives
// 1 - e^-1, about 0.63.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_brightness, u_grain, u_scanlines, u_vignette;
uniform vec3 u_tint;
void main() {
  float l = luma(texture(u_image, v_uv).rgb);
  float amplified = 1.0 - exp(-l * u_brightness);
  float frame = floor(u_time * 30.0);
  amplified += (hash12(v_uv * u_resolution + frame * 61.7) - 0.5) * u_grain;
  float scan = 1.0 - u_scanlines * (0.5 + 0.5 * sin(v_uv.y * u_resolution.y * 1.5708));
  vec2 d = (v_uv - 0.5) * vec2(u_resolution.x / u_resolution.y, 1.0);
  float rim = mix(1.0, smoothstep(0.95, 0.35, length(d)), u_vignette);
  vec3 c = u_tint * max(amplified, 0.0) * scan * rim + vec3(0.0, 0.04, 0.01) * rim;
  frag = vec4(c, 1.0);
}
)";
}  // namespace

void NightVision::render(PostContext& post) const {
  // These names must match the uniforms declared in kShader; the tint's alpha is not passed.
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_brightness", brightness);
    p.set("u_grain", grain);
    p.set("u_scanlines", scanlines);
    p.set("u_vignette", vignette);
    p.set("u_tint", Vec3(tint.r, tint.g, tint.b));
  });
}

void NightVision::describe(Describe<NightVision>& d) {
  d.field("brightness", &NightVision::brightness);
  d.field("tint", &NightVision::tint);
  d.field("grain", &NightVision::grain);
  d.field("scanlines", &NightVision::scanlines);
  d.field("vignette", &NightVision::vignette);
}

HF_COMPONENT(NightVision, "NightVision")

}  // namespace hf
