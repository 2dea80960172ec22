/*
 * Loads PNG pictures and uploads them to GL when first drawn. load() decodes the file or, with
 * decoding off, reads just its size; pixels() fills in missing pixels on demand, and gl_name()
 * uploads them and may then drop them again. Filtering is shared by all textures through a version
 * number: set_texture_filtering() raises it, and each texture catches up at its next gl_name().
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace hf {

namespace {

TextureFiltering g_filtering;
int g_filtering_version = 0;
std::atomic<bool> g_decoding{true};  // read by the loading thread

// Acts on whatever texture is bound to GL_TEXTURE_2D, so the caller must bind first.
void apply_filtering(TextureWrap wrap) {
  GLint w = wrap == TextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  g_filtering.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    // The request is held between 1 (off) and the driver's limit: asking for 16 where the driver
    // offers 8 sets 8.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(g_filtering.anisotropy, 1.f, most));
  }
}

}  // namespace

Texture::Texture(Image image, std::string name, TextureWrap wrap)
    : size_{image.width, image.height}, image_(std::move(image)), name_(std::move(name)), wrap_(wrap) {}

Texture::Texture(std::filesystem::path file, std::string name, ImageSize size, std::optional<Image> image)
    : file_(std::move(file)), size_(size), image_(std::move(image)), name_(std::move(name)), wrap_(TextureWrap::repeat) {}

void Texture::set_decoding(bool decode) { g_decoding = decode; }
bool Texture::decoding() { return g_decoding; }

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  auto relative = std::filesystem::relative(file, Assets::instance().root(), ec);
  // If no relative path can be worked out, the full path serves as the name.
  std::string name = ec ? file.string() : relative.string();
  if (!decoding()) {
    auto size = read_png_size(file, error);
    if (!size) return nullptr;
    return std::make_shared<Texture>(file, std::move(name), *size, std::nullopt);
  }
  auto image = read_png(file, error);
  if (!image) return nullptr;
  ImageSize size{image->width, image->height};
  return std::make_shared<Texture>(file, std::move(name), size, std::move(image));
}

// Unlike image(), this does not mark the pixels as read, so an upload can use them and still let
// them go.
const Image& Texture::pixels() const {
  if (image_) return *image_;
  std::string error;
  image_ = read_png(file_, error);
  if (image_ && (image_->width != size_.width || image_->height != size_.height)) {
    error = fmt::format("{}: now {}x{} pixels, was {}x{} when loaded", file_.string(), image_->width,
                        image_->height, size_.width, size_.height);
    image_.reset();
  }
  if (!image_) {
    log_error("{}; drawn white", error);
    image_ = Image(std::max(size_.width, 1), std::max(size_.height, 1), Color::white());
    // Marked as read so the upload keeps the white picture; dropping it would mean a failed decode
    // and another log line in each new context.
    pixels_read_ = true;  // nothing to decode again
  }
  return *image_;
}

// The mark is set for good: callers hold a reference into image_, which a later upload must not
// empty.
const Image& Texture::image() const {
  pixels_read_ = true;
  return pixels();
}

const std::shared_ptr<const Texture>& Texture::white() {
  static const std::shared_ptr<const Texture> t =
      std::make_shared<Texture>(Image(1, 1, Color::white()), "white");
  return t;
}

GLuint Texture::gl_name() const {
  if (gl_ && gl_generation_ == gl::context_generation()) {
    // The texture is already in this context and only its filtering is out of date, so nothing is
    // uploaded again.
    if (gl_filter_level_ != g_filtering_version) {
      gl::bind_texture_for_setup(gl_.id());
      if (g_filtering.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
      apply_filtering(wrap_);
      gl_filter_level_ = g_filtering_version;
    }
    return gl_.id();
  }
  // A name from an earlier context means nothing in this one, so it is forgotten before a new one
  // takes its place.
  if (gl_generation_ != gl::context_generation()) gl_.forget();
  gl_ = gl::make_texture();
  gl_generation_ = gl::context_generation();
  gl::bind_texture_for_setup(gl_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rows go up top row first, so texture coordinate (0, 0) is the picture's top left; 3D
  // shaders flip v to keep their bottom-left convention.
  const Image& image = pixels();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  apply_filtering(wrap_);
  gl_filter_level_ = g_filtering_version;
  // This ends the life of what `image` refers to, so it has to come after the upload. Pictures
  // made in memory have no file to decode again and are kept.
  if (!file_.empty() && !pixels_read_) image_.reset();  // GL has them now
  return gl_.id();
}

void set_texture_filtering(TextureFiltering filtering) {
  // Setting the same values again leaves the version alone, so a call every frame does not make
  // textures re-filter.
  if (filtering.mipmaps == g_filtering.mipmaps && filtering.anisotropy == g_filtering.anisotropy)
    return;
  g_filtering = filtering;
  ++g_filtering_version;
}

const TextureFiltering& texture_filtering() { return g_filtering; }

static const bool texture_loader = Assets::register_loader<Texture>(&Texture::load, {".png"});

}  // namespace hf
