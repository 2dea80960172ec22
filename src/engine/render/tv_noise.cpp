/*
 * Draws the picture through one fragment shader pass that adds the interference, feeding it the
 * component's two settings on each render.
 */
#include "engine/render/tv_noise.h"

#include "engine/render/flashing.h"

namespace hf {

namespace {
// Snow and row shifts change 30 times a second whatever the speed, which moves just the bar: at
// speed 1 it repeats about every 6.7 seconds. Each term is scaled by u_intensity, so at 0 the
// colours pass unchanged.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_intensity, u_speed;
void main() {
  float frame = floor(u_time * 30.0);
  float row = floor(v_uv.y * u_resolution.y / 2.0);
  vec2 uv = v_uv;
  uv.x += (hash12(vec2(row, frame)) - 0.5) * 0.006 * u_intensity;
  vec3 c = texture(u_image, uv).rgb;
  c = mix(c, vec3(luma(c)), 0.4 * u_intensity);
  float snow = hash12(floor(v_uv * u_resolution / 1.5) + frame * 17.31);
  c = mix(c, vec3(snow), 0.3 * u_intensity);
  c *= 1.0 - 0.25 * u_intensity * (0.5 + 0.5 * sin(v_uv.y * u_resolution.y * 3.14159));
  float roll = fract(v_uv.y * 1.2 + u_time * 0.15 * u_speed);
  float bar = smoothstep(0.0, 0.06, roll) * (1.0 - smoothstep(0.06, 0.3, roll));
  float edge = smoothstep(0.3, 0.31, roll) * (1.0 - smoothstep(0.31, 0.34, roll));
  c *= 1.0 - 0.45 * u_intensity * bar;
  c += 0.2 * u_intensity * edge;
  frag = vec4(c, 1.0);
}
)";
}  // namespace

void TVNoise::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    // The flashing scale multiplies the whole intensity, so it weakens the bar, scan lines and
    // colour loss along with the snow.
    p.set("u_intensity", intensity * flashing_scale());
    p.set("u_speed", speed);
  });
}

void TVNoise::describe(Describe<TVNoise>& d) {
  d.field("intensity", &TVNoise::intensity);
  d.field("speed", &TVNoise::speed);
}

HF_COMPONENT(TVNoise, "TVNoise")

}  // namespace hf
