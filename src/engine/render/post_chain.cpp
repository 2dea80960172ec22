/*
 * Passes a camera's picture through a list of image effects, lending them render targets and
 * compiled shaders. run() starts with the scene as the picture; an effect then takes a scratch()
 * target, fills it with draw() and hands it to present(), which makes it the picture for the next.
 * Targets are pooled and reused between frames, and programs are cached by their source text.
 */
#include "engine/render/post_chain.h"

#include "engine/core/log.h"
#include "engine/render/fullscreen_pass.h"

namespace hf {

namespace {

constexpr int kDepthUnit = 7;

// linear_depth() undoes the perspective: a stored depth of 0 gives u_near and 1 gives u_far.
const char* const kHeader = R"(#version 330 core
in vec2 v_uv;
out vec4 frag;
uniform vec2 u_resolution;
uniform float u_time;
uniform sampler2D u_depth;
uniform float u_near;
uniform float u_far;

float hash12(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}
float value_noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash12(i), hash12(i + vec2(1, 0)), u.x),
             mix(hash12(i + vec2(0, 1)), hash12(i + vec2(1, 1)), u.x), u.y);
}
float luma(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
float linear_depth(vec2 uv) {
  float z = texture(u_depth, uv).r * 2.0 - 1.0;
  return 2.0 * u_near * u_far / (u_far + u_near - z * (u_far - u_near));
}
)";

const char* const kCopy = R"(
uniform sampler2D u_image;
void main() { frag = texture(u_image, v_uv); }
)";

}  // namespace

const RenderTarget& PostChain::run(const RenderTarget& scene,
                                   const std::vector<const ImageEffect*>& effects, const Frame& frame) {
  scene_ = &scene;
  image_ = &scene;
  frame_ = frame;
  // Every target is up for reuse again, including the one the previous run returned, so a result
  // must be used before the next run.
  for (auto& s : pool_) s->busy = false;
  // These states are not turned back on here; whoever draws next sets what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  for (const ImageEffect* e : effects) e->render(*this);
  return *image_;
}

const ShaderProgram& PostChain::program(const std::string& fragment_body) {
  auto it = programs_.find(fragment_body);
  if (it != programs_.end()) return *it->second;
  std::string error;
  auto built = ShaderProgram::build(fullscreen_vertex_shader, kHeader + fragment_body, error);
  if (!built) {
    // A broken effect passes the picture through rather than spoiling the frame.
    log_error("image effect shader failed: {}", error);
    // The plain copy is cached under the failing source, so a broken effect is compiled and logged
    // once, not every frame.
    built = ShaderProgram::build(fullscreen_vertex_shader, kHeader + std::string(kCopy), error);
  }
  return *programs_.emplace(fragment_body, std::make_unique<ShaderProgram>(std::move(*built))).first->second;
}

const RenderTarget& PostChain::scratch(int divisor) {
  // A 1920x1080 scene with divisor 4 gives 480x270. A divisor below 1 counts as 1, and neither
  // side drops below one pixel.
  glm::ivec2 want = glm::max(scene_->size() / std::max(divisor, 1), glm::ivec2(1));
  // The current picture is never lent out, since an effect would then draw into the texture it is
  // reading.
  for (auto& s : pool_)
    if (!s->busy && &s->target != image_ && s->target.size() == want) {
      s->busy = true;
      return s->target;
    }
  // Targets of sizes no longer asked for (an old window size) make way for new ones.
  if (pool_.size() > 24)
    std::erase_if(pool_, [&](const std::unique_ptr<Scratch>& s) { return !s->busy && &s->target != image_; });
  // Each target sits behind its own pointer, so references already handed out survive the pool's
  // growth.
  pool_.push_back(std::make_unique<Scratch>(Scratch{RenderTarget(want, false), true}));
  return pool_.back()->target;
}

void PostChain::release(const RenderTarget& target) {
  for (auto& s : pool_)
    if (&s->target == &target && &s->target != image_) s->busy = false;
}

void PostChain::draw(const ShaderProgram& program, const RenderTarget& target) {
  target.bind();
  program.set("u_resolution", Vec2(target.size()));
  program.set("u_time", frame_.time);
  program.set("u_near", frame_.near_clip);
  program.set("u_far", frame_.far_clip);
  // Depth comes from the original scene, not the current picture, so later effects in the chain
  // still see it.
  program.set_texture("u_depth", kDepthUnit, scene_->depth());
  draw_fullscreen_triangle();
}

void PostChain::present(const RenderTarget& result) {
  // Only the result stays taken; the effect's other scratch targets become free without a
  // release().
  for (auto& s : pool_) s->busy = &s->target == &result;
  image_ = &result;
}

}  // namespace hf
