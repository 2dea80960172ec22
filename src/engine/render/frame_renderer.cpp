#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/time.h"
#include "engine/render/display_gamma.h"
#include "engine/render/fullscreen_pass.h"
#include "engine/render/image_effect.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"

namespace hf {

FrameRenderer::FrameRenderer() : scene_(shaders_, meshes_, atlases_), painter_(shaders_, atlases_) {
  scene_.set_shadows(&shadows_);
}

void FrameRenderer::draw_scene(glm::ivec2 window_size, glm::ivec2 limit) {
  const QualityLevel& q = Quality::current();
  set_texture_filtering(q.filtering);
  float scale = q.render_scale;
  if (limit.x > 0 && limit.y > 0 && window_size.x > 0 && window_size.y > 0)
    scale *= std::min({1.f, float(limit.x) / float(window_size.x), float(limit.y) / float(window_size.y)});
  // The frame is always the window's size; below full scale each camera draws its picture
  // smaller and it is stretched into the frame, but its 3D texts are drawn at the frame's own
  // resolution, so a menu stays readable on the lowest preset.
  glm::ivec2 size = glm::max(window_size, glm::ivec2(1));
  picture_scale_ = std::min(scale, 1.f);
  if (frame_.size() != size || !frame_.valid()) frame_ = RenderTarget(size, true);

  SceneContents contents = SceneContents::gather();
  // One set of shadow maps serves every camera, chosen for where the player looks from.
  std::vector<Camera*> cameras = Camera::all_in_depth_order();
  const Camera* eye = Camera::main() ? Camera::main() : cameras.empty() ? nullptr : cameras.front();
  shadows_.render(contents, eye ? eye->transform().position() : Vec3{0, 0, 0}, q, shaders_, meshes_);

  frame_.bind();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const Camera* camera : cameras) draw_camera(*camera, contents);
  scene_.end_frame();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  copy(frame_.color(), {0, 0, window_size.x, window_size.y}, display_gamma());
}

void FrameRenderer::draw_camera(const Camera& camera, const SceneContents& contents) {
  // The camera's rectangle of the surface, in the frame's pixels.
  Rect r = camera.pixel_rect();
  Vec2 scale = Vec2(frame_.size()) / glm::max(Vec2(float(Screen::width()), float(Screen::height())), Vec2(1));
  glm::ivec4 viewport{int(std::round(r.x * scale.x)), int(std::round(r.y * scale.y)),
                      int(std::round(r.width * scale.x)), int(std::round(r.height * scale.y))};
  if (viewport.z <= 0 || viewport.w <= 0) return;
  const RenderSettings& settings = RenderSettings::current();
  const QualityLevel& quality = Quality::current();

  auto effects = ImageEffect::enabled_on(camera.object());
  bool reduced = picture_scale_ < 1;
  if (effects.empty() && !reduced) {
    frame_.bind();
    scene_.draw(camera, viewport, contents, settings, quality);
    return;
  }
  // With effects the camera draws on its own, so they touch only its picture; at a reduced
  // scale it draws smaller and leaves its texts for the frame's resolution.
  glm::ivec2 own_size = reduced ? glm::max(glm::ivec2(glm::round(Vec2(viewport.z, viewport.w) * picture_scale_)),
                                           glm::ivec2(1))
                                : glm::ivec2(viewport.z, viewport.w);
  const RenderTarget& own = camera_target(own_size);
  if (camera.clear == CameraClear::depth || camera.clear == CameraClear::nothing) {
    // It draws over what the cameras below drew: start from that.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, own.framebuffer());
    glBlitFramebuffer(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w, 0, 0,
                      own_size.x, own_size.y, GL_COLOR_BUFFER_BIT, reduced ? GL_LINEAR : GL_NEAREST);
  }
  own.bind();
  SceneContents without_texts;
  if (reduced) {
    without_texts = contents;
    without_texts.texts.clear();
  }
  scene_.draw(camera, {0, 0, own_size.x, own_size.y}, reduced ? without_texts : contents, settings, quality);
  const RenderTarget& result =
      effects.empty() ? own
                      : post_.run(own, effects,
                                  {float(now()), quality.effect_quality, camera.near_clip,
                                   std::max(camera.far_clip, camera.near_clip + 0.001f)});
  frame_.bind();
  copy(result.color(), viewport);
  if (!reduced || contents.texts.empty()) return;
  // The texts hide behind what the small picture shows in front of them.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, own.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer());
  glBlitFramebuffer(0, 0, own_size.x, own_size.y, viewport.x, viewport.y, viewport.x + viewport.z,
                    viewport.y + viewport.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  frame_.bind();
  scene_.draw_texts(camera, viewport, contents, settings, quality);
}

const RenderTarget& FrameRenderer::camera_target(glm::ivec2 size) {
  for (auto& t : camera_targets_)
    if (t->size() == size) return *t;
  // Sizes from before a resize are not needed again.
  if (camera_targets_.size() > 4) camera_targets_.clear();
  camera_targets_.push_back(std::make_unique<RenderTarget>(size, true));
  return *camera_targets_.back();
}

void FrameRenderer::copy(GLuint texture, glm::ivec4 viewport, float gamma) {
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  static const Uniform u_image("u_image"), u_gamma("u_gamma");
  const ShaderProgram& p = shaders_.copy();
  p.use();
  p.set_texture(u_image, 0, texture);
  p.set(u_gamma, gamma);
  draw_fullscreen_triangle();
}

void FrameRenderer::draw_screen(const DrawList2D& list, glm::ivec2 window_size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  painter_.draw(list, window_size);
}

Image FrameRenderer::read_window(glm::ivec2 size) const {
  Image image(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> rows(image.rgba.size());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom row first.
  size_t stride = size_t(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&image.rgba[size_t(y) * stride], &rows[size_t(size.y - 1 - y) * stride], stride);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace hf
