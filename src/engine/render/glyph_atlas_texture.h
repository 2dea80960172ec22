#pragma once
// The GL copies of the fonts' glyph atlases, re-uploaded whenever an atlas changes. They are
// read as (1, 1, 1, coverage), so text draws with the same shaders as any picture.
#include <cstdint>
#include <map>

#include "engine/render/gl.h"

namespace hf {

class GlyphAtlas;

class GlyphAtlasTextures {
 public:
  GLuint get(const GlyphAtlas& atlas);

 private:
  struct Entry {
    gl::TextureName texture;
    std::uint64_t version = ~0ull;
  };
  std::map<const GlyphAtlas*, Entry> entries_;
};

}  // namespace hf
