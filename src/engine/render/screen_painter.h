#pragma once
// Paints the screen's 2D draw list (GUI, widgets, the screen fade) over the finished 3D
// picture, at the window's full resolution.
#include "engine/render/draw2d.h"
#include "engine/render/glyph_atlas_texture.h"
#include "engine/render/shader_library.h"
#include "engine/render/sprite_batch.h"

namespace hf {

class ScreenPainter {
 public:
  ScreenPainter(ShaderLibrary& shaders, GlyphAtlasTextures& atlases) : shaders_(shaders), atlases_(atlases) {}
  // Draws into the bound framebuffer, which is `size` pixels.
  void draw(const DrawList2D& list, glm::ivec2 size);

 private:
  GLuint texture_of(const TextureHandle& source);
  ShaderLibrary& shaders_;
  GlyphAtlasTextures& atlases_;
  SpriteBatch batch_;
};

}  // namespace hf
