/*
 * Allocates a framebuffer with a float colour texture and an optional depth texture, and leaves
 * framebuffer 0 bound afterwards, so `bind` must be called before anything is drawn into it.
 */
#include "engine/render/render_target.h"

namespace hf {

// Sizes are raised to at least 1 x 1, because a zero-sized attachment would leave the framebuffer
// incomplete; (800, 0) becomes (800, 1).
RenderTarget::RenderTarget(glm::ivec2 size, bool with_depth) : size_(glm::max(size, glm::ivec2(1))) {
  fbo_ = gl::make_framebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id());
  color_ = gl::make_texture();
  gl::bind_texture_for_setup(color_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, size_.x, size_.y, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  // Only level 0 exists, so the filter must not be one that uses mipmaps, or the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
  if (with_depth) {
    depth_ = gl::make_texture();
    gl::bind_texture_for_setup(depth_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_.x, size_.y, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id());
  glViewport(0, 0, size_.x, size_.y);
}

}  // namespace hf
