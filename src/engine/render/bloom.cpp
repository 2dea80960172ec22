/*
 * Adds a halo around bright areas in three steps. A bright pass writes only the light above the
 * threshold into a reduced scratch target, gaussian_blur spreads it, and a combine pass adds the
 * result, scaled by intensity, to the untouched picture before presenting it.
 */
#include "engine/render/bloom.h"

namespace hf {

namespace {

const char* const kBright = R"(
uniform sampler2D u_image;
uniform float u_threshold;
void main() {
  vec3 c = texture(u_image, v_uv).rgb;
  float l = luma(c);
  // A soft knee: glow fades in over a short range above the threshold.
  float knee = clamp((l - u_threshold + 0.1) / 0.2, 0.0, 1.0);
  float amount = max(l - u_threshold, 0.0) + knee * knee * 0.05;
  frag = vec4(c * amount / max(l, 1e-4), 1.0);
}
)";

const char* const kCombine = R"(
uniform sampler2D u_image;
uniform sampler2D u_glow;
uniform float u_intensity;
void main() {
  frag = vec4(texture(u_image, v_uv).rgb + texture(u_glow, v_uv).rgb * u_intensity, 1.0);
}
)";

}  // namespace

void Bloom::render(PostContext& post) const {
  // Quality 0 extracts the glow at a quarter of the size, higher settings at half.
  int divisor = post.quality() == 0 ? 4 : 2;
  const ShaderProgram& bright = post.program(kBright);
  bright.use();
  bright.set_texture("u_image", 0, post.image().color());
  bright.set("u_threshold", threshold);
  const RenderTarget& glow = post.scratch(divisor);
  post.draw(bright, glow);

  const RenderTarget& soft = gaussian_blur(post, glow, divisor * 2, 2 + post.quality(), radius);
  const ShaderProgram& combine = post.program(kCombine);
  combine.use();
  combine.set_texture("u_image", 0, post.image().color());
  combine.set_texture("u_glow", 1, soft.color());
  combine.set("u_intensity", intensity);
  const RenderTarget& out = post.scratch(1);
  post.draw(combine, out);
  post.present(out);
}

void Bloom::describe(Describe<Bloom>& d) {
  d.field("threshold", &Bloom::threshold);
  d.field("intensity", &Bloom::intensity);
  d.field("radius", &Bloom::radius);
}

HF_COMPONENT(Bloom, "Bloom")

}  // namespace hf
