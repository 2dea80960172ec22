/*
 * Turns a 2D draw list into textured, alpha-blended quads in pixel coordinates, using the sprite
 * program. The quads of all batches are gathered first; then each batch sets its clip and texture
 * and draws its own range, in list order, so later ones cover earlier ones. Depth testing and
 * culling are left off afterwards.
 */
#include "engine/render/screen_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"

namespace hf {

// A handle whose texture or atlas is null ends at white too: white times the vertex colour leaves
// that colour.
GLuint ScreenPainter::texture_of(const TextureHandle& source) {
  switch (source.kind) {
    case TextureHandle::Kind::texture:
      if (source.texture) return source.texture->gl_name();
      break;
    case TextureHandle::Kind::atlas:
      if (source.atlas) return atlases_.get(*source.atlas);
      break;
    case TextureHandle::Kind::white:
      break;
  }
  return Texture::white()->gl_name();
}

void ScreenPainter::draw(const DrawList2D& list, glm::ivec2 size) {
  if (list.empty()) return;
  static const Uniform u_view_projection("u_view_projection"), u_fog_mode("u_fog_mode"), u_round("u_round"),
      u_texture("u_texture");
  const ShaderProgram& p = shaders_.sprite();
  p.use();
  // GUI pixels count from the top left.
  p.set(u_view_projection, glm::ortho(0.f, float(size.x), float(size.y), 0.f, -1.f, 1.f));
  p.set(u_fog_mode, 0);
  p.set(u_round, 0);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Every batch's quads go into one buffer, uploaded only when the list looks different from
  // the last frame's, then each batch draws its run of it.
  std::vector<DrawBatch2D> batches = list.batches();
  batch_.clear();
  std::vector<std::size_t> ends;
  ends.reserve(batches.size());
  for (const DrawBatch2D& batch : batches) {
    for (const Quad2D& q : batch.quads) {
      const Rect& r = q.rect;
      batch_.add_quad({Vec3{r.x, r.y, 0}, Vec3{r.x + r.width, r.y, 0},
                       Vec3{r.x + r.width, r.y + r.height, 0}, Vec3{r.x, r.y + r.height, 0}},
                      {q.uv_min, Vec2{q.uv_max.x, q.uv_min.y}, q.uv_max, Vec2{q.uv_min.x, q.uv_max.y}},
                      q.color.clamped().vec());
    }
    // Running totals mark where each batch stops: totals of 3 and 5 make the second draw 2 from 3.
    ends.push_back(batch_.size());
  }
  std::size_t first = 0;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const DrawBatch2D& batch = batches[i];
    if (batch.clip) {
      const Rect& c = *batch.clip;
      glEnable(GL_SCISSOR_TEST);
      // GL's scissor box counts from the bottom left: in a 720 high surface a clip at y 100, 50
      // high, starts at 720 - 150 = 570. A negative size would be a GL error, hence the 0.
      glScissor(GLint(c.x), GLint(size.y - (c.y + c.height)), GLsizei(std::max(c.width, 0.f)),
                GLsizei(std::max(c.height, 0.f)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    p.set_texture(u_texture, 0, texture_of(batch.source));
    batch_.draw(first, ends[i] - first);
    first = ends[i];
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace hf
