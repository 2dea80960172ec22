/*
 * Blurs each pixel by its distance from the focal plane, in one pass that gathers neighbouring
 * samples over a disc. Depth decides both the disc's size and how much each neighbour counts.
 */
#include "engine/render/depth_of_field.h"

namespace hf {

namespace {
// With focus 2.5 and range 1, depths from 1.5 to 3.5 stay sharp, 4 is half blurred and 4.5 reaches
// the full radius. The square root spaces the taps by area, so they don't crowd the centre. The
// centre sample's weight of 1 keeps the final division away from zero.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_focus, u_range, u_max_blur;
uniform int u_taps;
float blur_of(vec2 uv) {
  float d = linear_depth(uv);
  return clamp((abs(d - u_focus) - u_range) / max(u_range, 0.01), 0.0, 1.0);
}
void main() {
  float radius = blur_of(v_uv) * u_max_blur * u_resolution.y / 720.0;
  vec3 sum = texture(u_image, v_uv).rgb;
  float weight = 1.0;
  // Taps on a golden-angle spiral fill the disc evenly.
  for (int i = 1; i <= u_taps; ++i) {
    float r = sqrt(float(i) / float(u_taps)) * radius;
    float a = float(i) * 2.39996;
    vec2 uv = v_uv + vec2(cos(a), sin(a)) * r / u_resolution;
    // A sharp neighbour does not smear over a blurred pixel.
    float w = max(blur_of(uv), 0.05);
    sum += texture(u_image, uv).rgb * w;
    weight += w;
  }
  frag = vec4(sum / weight, 1.0);
}
)";
}  // namespace

void DepthOfField::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_focus", focal_distance);
    p.set("u_range", focal_range);
    p.set("u_max_blur", max_blur);
    // Each quality step adds eight texture taps per pixel, starting from eight at quality 0.
    p.set("u_taps", 8 + 8 * post.quality());
  });
}

void DepthOfField::describe(Describe<DepthOfField>& d) {
  d.field("focal_distance", &DepthOfField::focal_distance);
  d.field("focal_range", &DepthOfField::focal_range);
  d.field("max_blur", &DepthOfField::max_blur);
}

HF_COMPONENT(DepthOfField, "DepthOfField")

}  // namespace hf
