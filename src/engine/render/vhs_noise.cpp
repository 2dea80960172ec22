/*
 * Draws the picture through one fragment shader pass that splits colour into brightness and two
 * colour-difference channels, smears only the latter, and adds tape damage on top. The component's
 * three settings go in as uniforms on each render.
 */
#include "engine/render/vhs_noise.h"

namespace hf {

namespace {
// Brightness comes from one sample and stays sharp; colour averages six samples to the left, which
// spreads it rightwards. At u_bleed 1 they lie 3 to 10.5 pixels away. Streaks hit about 1.5% of
// the 8-pixel cells, 3.5% inside the band, but their weight is zero outside the band and the
// bottom edge. At speed 1 the band returns about every 14 seconds.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_intensity, u_bleed, u_speed;
vec3 to_yiq(vec3 c) {
  return vec3(dot(c, vec3(0.299, 0.587, 0.114)), dot(c, vec3(0.596, -0.274, -0.322)),
              dot(c, vec3(0.211, -0.523, 0.312)));
}
vec3 from_yiq(vec3 c) {
  return vec3(c.x + 0.956 * c.y + 0.621 * c.z, c.x - 0.272 * c.y - 0.647 * c.z,
              c.x - 1.106 * c.y + 1.703 * c.z);
}
void main() {
  float frame = floor(u_time * 30.0);
  vec2 uv = v_uv;
  // The tracking band drifts up and wraps; rows inside it tear sideways.
  float band_y = fract(u_time * 0.07 * u_speed);
  float in_band = 1.0 - smoothstep(0.0, 0.05, abs(uv.y - band_y));
  float row = floor(uv.y * u_resolution.y / 3.0);
  uv.x += (hash12(vec2(row, frame)) - 0.5) * 0.05 * in_band * u_intensity;
  // Head-switching fray along the bottom edge.
  float bottom = 1.0 - smoothstep(0.0, 0.035, uv.y);
  uv.x += bottom * (0.02 + 0.02 * hash12(vec2(row, frame + 3.0))) * u_intensity;
  uv.x += sin(uv.y * 20.0 + u_time * 2.0) * 0.0008 * u_intensity;  // tape wobble

  float luma_y = to_yiq(texture(u_image, uv).rgb).x;
  vec2 chroma = vec2(0.0);
  float tap = u_bleed * 1.5 / u_resolution.x;
  for (int i = 0; i < 6; ++i)
    chroma += to_yiq(texture(u_image, uv - vec2(tap * (float(i) + 2.0), 0.0)).rgb).yz;
  chroma = chroma / 6.0 * (1.0 - 0.25 * u_intensity);
  vec3 c = from_yiq(vec3(luma_y, chroma));

  float streak = step(0.985 - 0.02 * in_band, hash12(vec2(floor(uv.x * u_resolution.x / 8.0), row + frame)));
  c = mix(c, vec3(0.9), streak * (in_band + bottom) * u_intensity);
  c += (hash12(v_uv * u_resolution + frame) - 0.5) * 0.06 * u_intensity;
  frag = vec4(max(c, 0.0), 1.0);
}
)";
}  // namespace

void VHSNoise::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_intensity", intensity);
    // Bleed is not scaled by intensity in the shader: at intensity 0 the colours still smear
    // unless this is 0 too.
    p.set("u_bleed", color_bleed);
    p.set("u_speed", tracking_speed);
  });
}

void VHSNoise::describe(Describe<VHSNoise>& d) {
  d.field("intensity", &VHSNoise::intensity);
  d.field("color_bleed", &VHSNoise::color_bleed);
  d.field("tracking_speed", &VHSNoise::tracking_speed);
}

HF_COMPONENT(VHSNoise, "VHSNoise")

}  // namespace hf
