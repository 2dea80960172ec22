#include "engine/render/glyph_atlas_texture.h"

#include <algorithm>

#include "engine/render/font.h"

namespace hf {

GLuint GlyphAtlasTextures::get(const GlyphAtlas& atlas) {
  Entry& e = entries_[&atlas];
  if (e.texture && e.version == atlas.version()) return e.texture.id();
  if (!e.texture) {
    e.texture = gl::make_texture();
    gl::bind_texture_for_setup(e.texture.id());
    // Mipmapped whatever the texture filtering of the quality level: small or far text
    // (a menu on a low preset) keeps its thin strokes instead of dropping them between samples.
    // A few levels only, so neighbouring cells never bleed into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  gl::bind_texture_for_setup(e.texture.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int w = atlas.width(), h = std::max(atlas.height(), 1);
  static const std::uint8_t blank = 0;
  const std::uint8_t* pixels = atlas.height() > 0 ? atlas.pixels().data() : &blank;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.height() > 0 ? w : 1, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenerateMipmap(GL_TEXTURE_2D);
  e.version = atlas.version();
  return e.texture.id();
}

}  // namespace hf
