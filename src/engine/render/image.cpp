/*
 * Holds RGBA8 pictures and moves them to and from PNG files through libpng. Both readers share one
 * routine that opens the file, checks the signature and parses the header, then lets a callback
 * take what it needs. A libpng fault jumps back to the setjmp in that routine or in the writer,
 * skipping destructors on the way, so the buffers are created before that point. Failures come
 * back as an empty optional or false, with a message naming the file.
 */
#include "engine/render/image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <memory>

namespace hf {

namespace {

std::uint8_t to_byte(float v) {
  // Adding a half rounds to nearest, as the cast cuts off: 0.5 gives 127.5 + 0.5, so 128. Clamping
  // first keeps the result within a byte.
  return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports faults through longjmp; the message is kept for the caller.
void on_png_error(png_structp png, png_const_charp message) {
  auto* out = static_cast<std::string*>(png_get_error_ptr(png));
  if (out) *out = message;
  // An error handler must not return to libpng, so it jumps to the setjmp of whoever started the
  // read or write.
  png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

}  // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(size_t(w) * h * 4) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set_pixel(x, y, fill);
}

Color Image::pixel(int x, int y) const {
  // Rows follow one another without padding: with width 4, pixel (1, 2) starts at byte (2 * 4 + 1)
  // * 4 = 36. Bounds are not checked, so x and y must lie inside the picture.
  const std::uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::set_pixel(int x, int y, Color c) {
  std::uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  p[0] = to_byte(c.r);
  p[1] = to_byte(c.g);
  p[2] = to_byte(c.b);
  p[3] = to_byte(c.a);
}

namespace {

// Opens a PNG, reads its header and hands libpng to `body`, which reads what it needs. libpng
// reports faults by longjmp back here, so `body` keeps nothing that needs destroying.
template <class Body>
bool read_png_with(const std::filesystem::path& file, std::string& error, Body body) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) {
    error = fmt::format("{}: cannot open", file.string());
    return false;
  }
  png_byte signature[8] = {};
  if (std::fread(signature, 1, 8, f.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    error = fmt::format("{}: not a PNG file", file.string());
    return false;
  }
  std::string message;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, on_png_error, on_png_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = fmt::format("{}: out of memory", file.string());
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = fmt::format("{}: damaged PNG ({})", file.string(), message);
    return false;
  }
  png_init_io(png, f.get());
  // The eight signature bytes are already consumed, so libpng is told to carry on after them.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  body(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<Image> read_png(const std::filesystem::path& file, std::string& error) {
  Image image;
  std::vector<png_bytep> rows;
  bool read = read_png_with(file, error, [&](png_structp png, png_infop info) {
    png_set_expand(png);  // palette and low-bit grey to 8-bit, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Applies the conversions above to the row layout; from here a pixel is four bytes, which the
    // buffer size below relies on.
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    image.rgba.resize(size_t(image.width) * image.height * 4);
    rows.resize(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = &image.rgba[size_t(y) * image.width * 4];
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut short after its pixels fails too.
    png_read_end(png, nullptr);
  });
  if (!read) return std::nullopt;
  return image;
}

std::optional<ImageSize> read_png_size(const std::filesystem::path& file, std::string& error) {
  ImageSize size;
  bool read = read_png_with(file, error, [&](png_structp png, png_infop info) {
    size.width = static_cast<int>(png_get_image_width(png, info));
    size.height = static_cast<int>(png_get_image_height(png, info));
  });
  if (!read) return std::nullopt;
  return size;
}

bool write_png(const std::filesystem::path& file, const Image& image, std::string& error) {
  // Checked before opening, because opening for writing would empty a file already there.
  if (image.empty()) {
    error = fmt::format("{}: nothing to write (empty picture)", file.string());
    return false;
  }
  File f(std::fopen(file.c_str(), "wb"));
  if (!f) {
    error = fmt::format("{}: cannot write", file.string());
    return false;
  }
  std::string message;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, on_png_error, on_png_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = fmt::format("{}: out of memory", file.string());
    return false;
  }
  // Made before setjmp, so its destructor still runs when a fault returns early.
  std::vector<png_bytep> rows(image.height);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = fmt::format("{}: {}", file.string(), message);
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    rows[y] = const_cast<png_bytep>(&image.rgba[size_t(y) * image.width * 4]);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only here, and the closer ignores what fclose returns, so a
  // full disk could otherwise go unnoticed.
  if (std::fflush(f.get()) != 0) {
    error = fmt::format("{}: write failed", file.string());
    return false;
  }
  return true;
}

}  // namespace hf
