#pragma once
// RGBA8 pictures in memory, read from and written to PNG files (libpng).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes a pixel

  Image() = default;
  Image(int w, int h, Color fill = Color::clear());

  bool empty() const { return width <= 0 || height <= 0; }
  // (0, 0) is the top-left pixel.
  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color c);
};

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Any PNG (palette, grey, 16-bit, with or without alpha) comes back as RGBA8.
std::optional<Image> read_png(const std::filesystem::path& file, std::string& error);
// The header alone: a fault further in the file shows only when the pixels are read.
std::optional<ImageSize> read_png_size(const std::filesystem::path& file, std::string& error);
bool write_png(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace hf
