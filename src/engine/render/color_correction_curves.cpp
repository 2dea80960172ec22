/*
 * Recolours the picture through one curve per channel and then scales its saturation. Each time
 * the effect renders, the curves are sampled on the CPU into small tables, which the shader reads
 * with linear interpolation, so edits to a curve show on the next render.
 */
#include "engine/render/color_correction_curves.h"

#include <array>

namespace hf {

namespace {

constexpr int kSamples = 33;  // each curve reaches the shader sampled at 0, 1/32, .. 1

// The sizes 33, 32 and 31 here must change together with kSamples. Capping the index at 31 keeps
// table[i + 1] inside the array: an input of 1 gives f = 32 and i = 31, and the mix lands fully on
// the last entry.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_red[33], u_green[33], u_blue[33];
uniform float u_saturation;
float lookup(float table[33], float x) {
  float f = clamp(x, 0.0, 1.0) * 32.0;
  int i = int(min(floor(f), 31.0));
  return mix(table[i], table[i + 1], f - float(i));
}
void main() {
  vec3 c = texture(u_image, v_uv).rgb;
  c = vec3(lookup(u_red, c.r), lookup(u_green, c.g), lookup(u_blue, c.b));
  float l = luma(c);
  frag = vec4(max(mix(vec3(l), c, u_saturation), 0.0), 1.0);
}
)";

void set_curve(const ShaderProgram& p, const char* name, const Curve& curve) {
  std::array<float, kSamples> values;
  for (int i = 0; i < kSamples; ++i) {
    float x = float(i) / (kSamples - 1);
    // A curve without keys leaves its channel unchanged.
    values[i] = curve.keys.empty() ? x : curve.evaluate(x);
  }
  // OpenGL names an array uniform by its first element, hence the "[0]".
  p.set_array(Uniform(std::string(name) + "[0]"), values.data(), kSamples);
}

}  // namespace

void ColorCorrectionCurves::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    set_curve(p, "u_red", red);
    set_curve(p, "u_green", green);
    set_curve(p, "u_blue", blue);
    p.set("u_saturation", saturation);
  });
}

void ColorCorrectionCurves::describe(Describe<ColorCorrectionCurves>& d) {
  d.field("red", &ColorCorrectionCurves::red);
  d.field("green", &ColorCorrectionCurves::green);
  d.field("blue", &ColorCorrectionCurves::blue);
  d.field("saturation", &ColorCorrectionCurves::saturation);
}

HF_COMPONENT(ColorCorrectionCurves, "ColorCorrectionCurves")

}  // namespace hf
