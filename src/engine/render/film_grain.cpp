/*
 * Lays grain, scratches and flicker over the picture in one shader pass. The shader's randomness
 * comes from hashes of a frame number that steps 24 times per second of u_time, so the pattern
 * holds still between steps and no state is carried from one frame to the next.
 */
#include "engine/render/film_grain.h"

#include "engine/render/flashing.h"

namespace hf {

namespace {
// Grain cells scale with the picture's height: a u_size of 2 spans 2 pixels at 720 lines and 3 at
// 1080, and never less than 1.
const char* const kShader = R"(
uniform sampler2D u_image;
uniform float u_min, u_max, u_size, u_scratches, u_flicker;
void main() {
  float frame = floor(u_time * 24.0);
  vec3 c = texture(u_image, v_uv).rgb;
  float strength = mix(u_min, u_max, hash12(vec2(frame, 7.0)));
  vec2 cell = v_uv * u_resolution / max(u_size * u_resolution.y / 720.0, 1.0);
  float grain = value_noise(cell + frame * 13.7) * 0.6 + hash12(cell + frame) * 0.4 - 0.5;
  // Grain shows most in the middle tones, as on film; the deepest blacks stay quieter.
  float l = luma(c);
  c = c * (1.0 - 0.3 * strength) + grain * strength * (0.5 + 2.0 * l * (1.0 - l));
  // A few scratches a frame, each at its own place and shade.
  for (int i = 0; i < 3; ++i) {
    float seed = frame * 3.0 + float(i);
    if (hash12(vec2(seed, 1.0)) > 0.55) continue;
    float x = hash12(vec2(seed, 2.0));
    float width = (0.5 + hash12(vec2(seed, 3.0))) / u_resolution.x;
    float line = 1.0 - smoothstep(width * 0.5, width * 1.5, abs(v_uv.x - x));
    line *= 0.5 + 0.5 * value_noise(vec2(seed, v_uv.y * 40.0));
    float shade = hash12(vec2(seed, 4.0)) > 0.4 ? 0.8 : -0.6;
    c += line * shade * u_scratches;
  }
  c *= 1.0 + (hash12(vec2(frame, 11.0)) - 0.5) * 2.0 * u_flicker;
  frag = vec4(max(c, 0.0), 1.0);
}
)";
}  // namespace

void FilmGrain::render(PostContext& post) const {
  single_pass(post, kShader, [&](const ShaderProgram& p) {
    p.set("u_min", grainIntensityMin);
    p.set("u_max", grainIntensityMax);
    p.set("u_size", grain_size);
    // Only the scratches and the flicker follow flashing_scale; the grain keeps its full strength
    // while flashing is reduced.
    p.set("u_scratches", scratch_intensity * flashing_scale());
    p.set("u_flicker", flicker * flashing_scale());
  });
}

void FilmGrain::describe(Describe<FilmGrain>& d) {
  d.field("grainIntensityMin", &FilmGrain::grainIntensityMin);
  d.field("grainIntensityMax", &FilmGrain::grainIntensityMax);
  d.field("grain_size", &FilmGrain::grain_size);
  d.field("scratch_intensity", &FilmGrain::scratch_intensity);
  d.field("flicker", &FilmGrain::flicker);
}

HF_COMPONENT(FilmGrain, "FilmGrain")

}  // namespace hf
