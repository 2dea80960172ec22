#include "engine/render/texture.h"

#include <algorithm>

namespace hf {

namespace {

TextureFiltering g_filtering;
int g_filtering_version = 0;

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
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(g_filtering.anisotropy, 1.f, most));
  }
}

}  // namespace

Texture::Texture(Image image, std::string name, TextureWrap wrap)
    : image_(std::move(image)), name_(std::move(name)), wrap_(wrap) {}

const std::shared_ptr<const Texture>& Texture::white() {
  static const std::shared_ptr<const Texture> t =
      std::make_shared<Texture>(Image(1, 1, Color::white()), "white");
  return t;
}

GLuint Texture::gl_name() const {
  if (gl_ && gl_generation_ == gl::context_generation()) {
    if (gl_filter_level_ != g_filtering_version) {
      gl::bind_texture_for_setup(gl_.id());
      if (g_filtering.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
      apply_filtering(wrap_);
      gl_filter_level_ = g_filtering_version;
    }
    return gl_.id();
  }
  if (gl_generation_ != gl::context_generation()) gl_.forget();
  gl_ = gl::make_texture();
  gl_generation_ = gl::context_generation();
  gl::bind_texture_for_setup(gl_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rows go up top row first, so texture coordinate (0, 0) is the picture's top left; 3D
  // shaders flip v to keep their bottom-left convention.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image_.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  apply_filtering(wrap_);
  gl_filter_level_ = g_filtering_version;
  return gl_.id();
}

void set_texture_filtering(TextureFiltering filtering) {
  if (filtering.mipmaps == g_filtering.mipmaps && filtering.anisotropy == g_filtering.anisotropy)
    return;
  g_filtering = filtering;
  ++g_filtering_version;
}

const TextureFiltering& texture_filtering() { return g_filtering; }

static const bool texture_loader = Assets::register_loader<Texture>(
    [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Texture> {
      auto image = read_png(file, error);
      if (!image) return nullptr;
      std::error_code ec;
      auto name = std::filesystem::relative(file, Assets::instance().root(), ec);
      return std::make_shared<Texture>(std::move(*image), ec ? file.string() : name.string());
    },
    {".png"});

}  // namespace hf
