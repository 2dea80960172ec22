#pragma once
// Writes 8-bit RGB PNG files, rewriting a file only when its bytes change.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace texgen {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // rows top first
};

bool write_png(const std::filesystem::path& file, const Picture& picture, std::string& error);

}  // namespace texgen
