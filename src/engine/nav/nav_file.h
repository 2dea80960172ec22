#pragma once
// The baked navigation file of a scene (content/nav/NAME.nav, or the cache's copy): the
// stamp of the input it was baked from and the Detour tile, checked by a checksum so a torn
// or damaged file is told from a good one.
//   "HFNAV\n", u32 baker version, u64 stamp, u64 tile size, the tile, u64 checksum of the tile
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf {

struct NavFile {
  std::uint64_t stamp = 0;
  std::vector<unsigned char> tile;  // empty for a scene with nothing walkable
};

enum class NavFileRead { ok, missing, damaged };

NavFileRead read_nav_file(const std::filesystem::path& file, NavFile& out);
// Atomically (the preference store's writer); "" on success, else what went wrong.
std::string write_nav_file(const std::filesystem::path& file, const NavFile& nav);
std::string nav_file_bytes(const NavFile& nav);

}  // namespace hf
