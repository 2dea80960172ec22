#pragma once
// What an image effect draws with. The renderer runs a camera's enabled effects one after
// another over the camera's picture; each effect reads the picture so far (`image()`), draws
// full-screen passes into scratch targets and hands its result on with `present()`.
//
// Effect fragment shaders are GLSL bodies that start after this common header:
//
//   #version 330 core
//   in vec2 v_uv;                 // 0..1 over the target, (0, 0) at the bottom left
//   out vec4 frag;
//   uniform vec2 u_resolution;    // pixels of the target being drawn
//   uniform float u_time;         // game seconds, so screenshots at a time repeat exactly
//   uniform sampler2D u_depth;    // the scene's depth; linear_depth(uv) gives metres
//   float hash12(vec2 p);         // white noise in 0..1
//   float value_noise(vec2 p);    // smooth noise in 0..1
//   float luma(vec3 c);
#include <string>

#include "engine/core/maths.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"

namespace hf {

class PostContext {
 public:
  virtual ~PostContext() = default;

  virtual const RenderTarget& image() const = 0;
  virtual glm::ivec2 size() const = 0;
  virtual float time() const = 0;
  // 0 low, 1 medium, 2 high (the quality level's effect quality).
  virtual int quality() const = 0;

  // The program made of the common header and `fragment_body`, compiled once.
  virtual const ShaderProgram& program(const std::string& fragment_body) = 0;
  // A target `divisor` times smaller than the picture (1, 2, 4...), free until the next
  // present(); never the picture itself.
  virtual const RenderTarget& scratch(int divisor = 1) = 0;
  // Gives a scratch target back before the next present() (multi-pass effects).
  virtual void release(const RenderTarget& target) = 0;
  // Runs `program` (in use, uniforms set) over the whole of `target`.
  virtual void draw(const ShaderProgram& program, const RenderTarget& target) = 0;
  // `result` becomes the picture the next effect sees.
  virtual void present(const RenderTarget& result) = 0;
};

}  // namespace hf
