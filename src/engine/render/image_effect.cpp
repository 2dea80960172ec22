/*
 * Picks and orders the image effects of a camera's object and gives effects two shared building
 * blocks, a full-size pass and a Gaussian blur, which draw into scratch targets taken from the
 * post context.
 */
#include "engine/render/image_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace hf {

std::vector<const ImageEffect*> ImageEffect::enabled_on(const GameObject& object) {
  std::vector<const ImageEffect*> out;
  for (ImageEffect* e : object.get_components<ImageEffect>())
    if (e->enabled()) out.push_back(e);
  // Stable, so several effects in one slot keep the order the object lists them in.
  std::stable_sort(out.begin(), out.end(),
                   [](const ImageEffect* a, const ImageEffect* b) { return a->slot() < b->slot(); });
  return out;
}

void ImageEffect::single_pass(PostContext& post, const std::string& fragment_body,
                              const std::function<void(const ShaderProgram&)>& set_uniforms) {
  const ShaderProgram& p = post.program(fragment_body);
  p.use();
  p.set_texture("u_image", 0, post.image().color());
  set_uniforms(p);
  const RenderTarget& out = post.scratch(1);
  post.draw(p, out);
  post.present(out);
}

namespace {

// The weights add up to 1 (0.227 + 2 * 0.3865), so blurring keeps the brightness.
const char* const kGaussian = R"(
uniform sampler2D u_image;
uniform vec2 u_step;  // uv between taps
void main() {
  const float w[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
  vec3 sum = texture(u_image, v_uv).rgb * w[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(u_image, v_uv + u_step * float(i)).rgb * w[i];
    sum += texture(u_image, v_uv - u_step * float(i)).rgb * w[i];
  }
  frag = vec4(sum, 1.0);
}
)";

}  // namespace

const RenderTarget& gaussian_blur(PostContext& post, const RenderTarget& source, int divisor,
                                  int iterations, float spread) {
  const ShaderProgram& p = post.program(kGaussian);
  const RenderTarget* current = &source;
  // At least one round runs even for zero iterations, so the result is a scratch target and not
  // `source`; it is still unreleased on return.
  for (int i = 0; i < std::max(iterations, 1); ++i) {
    for (Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
      const RenderTarget& next = post.scratch(divisor);
      p.use();
      p.set_texture("u_image", 0, current->color());
      // Later rounds reach further, so a few rounds make a wide, smooth blur.
      p.set("u_step", axis * spread * float(i + 1) / Vec2(next.size()));
      // Dividing by the size turns texels into uv: with spread 1 and a target 480 wide, the second
      // round steps 2/480 across.
      post.draw(p, next);
      // Released only after the draw that read it; the source stays the caller's.
      if (current != &source) post.release(*current);
      current = &next;
    }
  }
  return *current;
}

}  // namespace hf
