/*
 * Grades the picture in a single shader pass fed from the component's fields. Exposure comes
 * first, then saturation, tint, contrast and the shadow lift; the order matters because each step
 * works on the previous one's result.
 */
#include "engine/render/color_grading.h"

namespace hf {

namespace {
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_exposure, u_saturation, u_contrast;
uniform vec3 u_tint, u_shadows;
void main() {
  vec3 c = texture(u_image, v_uv).rgb * u_exposure;
  float l = luma(c);
  c = mix(vec3(l), c, u_saturation) * u_tint;
  const float pivot = 0.3;  // dark scenes: stretch around a low grey, not the middle
  c = (c - pivot) * u_contrast + pivot;
  c += u_shadows * (1.0 - smoothstep(0.0, 0.35, l));
  frag = vec4(max(c, 0.0), 1.0);
}
)";
}  // namespace

void ColorGrading::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_exposure", exposure);
    p.set("u_saturation", saturation);
    p.set("u_contrast", contrast);
    p.set("u_tint", Vec3(tint.r, tint.g, tint.b));
    p.set("u_shadows", Vec3(shadows.r, shadows.g, shadows.b));
  });
}

void ColorGrading::describe(Describe<ColorGrading>& d) {
  d.field("exposure", &ColorGrading::exposure);
  d.field("saturation", &ColorGrading::saturation);
  d.field("contrast", &ColorGrading::contrast);
  d.field("tint", &ColorGrading::tint);
  d.field("shadows", &ColorGrading::shadows);
}

HF_COMPONENT(ColorGrading, "ColorGrading")

}  // namespace hf
