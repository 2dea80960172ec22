/*
 * Makes the picture rock, breathe and ripple over time, with a drifting second image mixed in, all
 * in one shader pass. Amount scales every distortion, so 0 leaves the picture still.
 */
#include "engine/render/drunk_sway.h"

namespace hf {

namespace {
// Coordinates are centred and corrected for aspect first, so the rotation doesn't skew the
// picture. At amount 1 the zoom swings between 0.96 and 1; staying at or below 1 magnifies
// slightly, which offsets some of the sampling beyond the edges.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_amount, u_speed;
void main() {
  float t = u_time * u_speed;
  float aspect = u_resolution.x / u_resolution.y;
  vec2 p = (v_uv - 0.5) * vec2(aspect, 1.0);
  float angle = sin(t * 0.7) * 0.04 * u_amount;
  float zoom = 1.0 - 0.04 * u_amount * (0.5 + 0.5 * sin(t * 1.1));
  p = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * p * zoom;
  p.x += sin(p.y * 5.0 + t * 1.7) * 0.012 * u_amount;
  p.y += sin(p.x * 4.0 + t * 1.3) * 0.01 * u_amount;
  vec2 uv = p / vec2(aspect, 1.0) + 0.5;
  vec2 ghost = vec2(sin(t * 0.9), cos(t * 0.6)) * 0.02 * u_amount;
  vec3 c = mix(texture(u_image, uv).rgb, texture(u_image, uv + ghost).rgb, 0.4);
  frag = vec4(c, 1.0);
}
)";
}  // namespace

void DrunkSway::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_amount", amount);
    p.set("u_speed", speed);
  });
}

void DrunkSway::describe(Describe<DrunkSway>& d) {
  d.field("amount", &DrunkSway::amount);
  d.field("speed", &DrunkSway::speed);
}

HF_COMPONENT(DrunkSway, "DrunkSway")

}  // namespace hf
