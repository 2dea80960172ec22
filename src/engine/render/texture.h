#pragma once
// A picture asset ("textures/wall.png"). The GL copy is made the first time a frame draws with
// it; a picture from a file then lets its pixels go, as GL holds them, unless something has read
// them (a terrain's height map), and decodes the file again should a new GL context need them.
// A run that draws nothing (headless) reads only each file's header: size is all it uses.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace hf {

enum class TextureWrap { repeat, clamp };

class Texture {
 public:
  // A picture made in memory keeps its pixels for its life.
  explicit Texture(Image image, std::string name = {}, TextureWrap wrap = TextureWrap::repeat);
  // A picture of a file, decoded or with its header read alone (`image` empty).
  Texture(std::filesystem::path file, std::string name, ImageSize size, std::optional<Image> image);

  // Whether loads decode the pixels (they do unless told otherwise); a run that draws nothing
  // reads headers only.
  static void set_decoding(bool decode);
  static bool decoding();
  static std::shared_ptr<Texture> load(const std::filesystem::path& file, std::string& error);

  int width() const { return size_.width; }
  int height() const { return size_.height; }
  // The pixels, decoded from the file if they are not in memory, and kept from then on. A file
  // that no longer decodes is logged, naming it, and reads as white of the header's size.
  const Image& image() const;
  bool pixels_in_memory() const { return image_.has_value(); }
  const std::string& name() const { return name_; }  // the content path, or a made-up name
  TextureWrap wrap() const { return wrap_; }

  // A single white texel, for materials without a texture.
  static const std::shared_ptr<const Texture>& white();

  // The GL texture, uploaded (with the current quality's filtering) on first use in this GL
  // context. Needs a current context.
  GLuint gl_name() const;

 private:
  const Image& pixels() const;

  std::filesystem::path file_;  // empty for a picture made in memory
  ImageSize size_;
  mutable std::optional<Image> image_;
  mutable bool pixels_read_ = false;  // someone reads them: they stay after the upload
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
