#pragma once
// A picture asset ("textures/wall.png"): the pixels stay in memory, and the GL copy is made the
// first time a frame draws with it, so headless runs load and inspect textures all the same.
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace hf {

enum class TextureWrap { repeat, clamp };

class Texture {
 public:
  explicit Texture(Image image, std::string name = {}, TextureWrap wrap = TextureWrap::repeat);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const Image& image() const { return image_; }
  const std::string& name() const { return name_; }  // the content path, or a made-up name
  TextureWrap wrap() const { return wrap_; }

  // A single white texel, for materials without a texture.
  static const std::shared_ptr<const Texture>& white();

  // The GL texture, uploaded (with the current quality's filtering) on first use in this GL
  // context. Needs a current context.
  GLuint gl_name() const;

 private:
  Image image_;
  std::string name_;
  TextureWrap wrap_;
  mutable gl::TextureName gl_;
  mutable unsigned gl_generation_ = 0;
  mutable int gl_filter_level_ = -1;
};

// The filtering that texture uploads use; the renderer sets it from the quality level each
// frame, and textures made before a change are re-filtered when next drawn.
struct TextureFiltering {
  bool mipmaps = true;
  float anisotropy = 1;  // 1 is off
};
void set_texture_filtering(TextureFiltering filtering);
const TextureFiltering& texture_filtering();

}  // namespace hf
