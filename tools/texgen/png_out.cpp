/*
 * Encodes a picture in memory with libpng and passes the finished bytes to gen::write_file, so an
 * encoding failure leaves the target file untouched.
 */
#include "png_out.h"

#include <png.h>

#include "../common/generated_files.h"

namespace texgen {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

bool write_png(const std::filesystem::path& file, const Picture& picture, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both creations failing; the destroy call accepts the null left when png itself was not
  // made.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = file.string() + ": out of memory";
    return false;
  }
  std::string bytes;
  // libpng reports errors by longjmp, so a failure in an encoding call below resumes here with a
  // non-zero result.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = file.string() + ": the PNG encoder failed";
    return false;
  }
  png_set_write_fn(png, &bytes, append, nullptr);
  png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are packed without padding, so rgb must hold width * height * 3 bytes: at width 256, row
  // 2 starts at byte 1536.
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, const_cast<png_bytep>(picture.rgb.data() + std::size_t(y) * std::size_t(picture.width) * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return gen::write_file(file, bytes, error);
}

}  // namespace texgen
