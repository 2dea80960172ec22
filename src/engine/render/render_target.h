#pragma once
// An off-screen picture the renderer draws into: a colour texture (16-bit float, so bright
// lights can bloom) and, for scene passes, a depth texture the image effects can read.
#include "engine/core/maths.h"
#include "engine/render/gl.h"

namespace hf {

class RenderTarget {
 public:
  RenderTarget() = default;
  RenderTarget(glm::ivec2 size, bool with_depth);

  glm::ivec2 size() const { return size_; }
  GLuint framebuffer() const { return fbo_.id(); }
  GLuint color() const { return color_.id(); }
  GLuint depth() const { return depth_.id(); }
  bool valid() const { return static_cast<bool>(fbo_); }
  // Binds it for drawing with the viewport over all of it.
  void bind() const;

 private:
  glm::ivec2 size_{0, 0};
  gl::Framebuffer fbo_;
  gl::TextureName color_;
  gl::TextureName depth_;
};

}  // namespace hf
