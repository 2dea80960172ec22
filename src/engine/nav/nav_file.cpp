/*
 * Turns a baked tile and its stamp into one checked run of bytes and back. Writing lays the fields
 * out in a fixed order and hands them to the atomic writer; reading loads the whole file, then
 * walks the same order with a cursor, so the two sides must change together. The caller's NavFile
 * is filled only once the checks have passed.
 */
#include "engine/nav/nav_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/nav/nav_bake_input.h"
#include "engine/prefs/atomic_file.h"

namespace hf {

namespace {
constexpr char kMagic[] = "HFNAV\n";
constexpr size_t kMagicSize = sizeof kMagic - 1;

std::uint64_t checksum(const std::vector<unsigned char>& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

template <class T>
void put(std::string& out, T v) {
  // Raw bytes in the machine's own order; the type of v sets the field's width, so take must read
  // the same type.
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
bool take(const std::string& in, size_t& at, T& v) {
  // The subtraction is unsigned and relies on at never passing in.size().
  if (in.size() - at < sizeof v) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}
}  // namespace

std::string nav_file_bytes(const NavFile& nav) {
  std::string out(kMagic, kMagicSize);
  put(out, kNavBakerVersion);
  put(out, nav.stamp);
  put(out, static_cast<std::uint64_t>(nav.tile.size()));
  out.append(reinterpret_cast<const char*>(nav.tile.data()), nav.tile.size());
  put(out, checksum(nav.tile));
  return out;
}

NavFileRead read_nav_file(const std::filesystem::path& file, NavFile& out) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return NavFileRead::missing;
  // In one read, not a character at a time: the file is read at every load.
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return NavFileRead::damaged;
  if (bytes.size() < kMagicSize || bytes.compare(0, kMagicSize, kMagic) != 0) return NavFileRead::damaged;
  size_t at = kMagicSize;
  std::uint32_t version = 0;
  std::uint64_t stamp = 0, size = 0, sum = 0;
  // The tile size is compared with the bytes left, not added to at, since a huge value could wrap
  // the sum.
  if (!take(bytes, at, version) || !take(bytes, at, stamp) || !take(bytes, at, size) ||
      bytes.size() - at < size)
    return NavFileRead::damaged;
  std::vector<unsigned char> tile(bytes.begin() + static_cast<long>(at),
                                  bytes.begin() + static_cast<long>(at + size));
  at += size;
  // Nothing may follow the checksum: with an empty tile the file is exactly 6 + 4 + 8 + 8 + 8 = 34
  // bytes.
  if (!take(bytes, at, sum) || at != bytes.size() || sum != checksum(tile)) return NavFileRead::damaged;
  // A file of another baker reads as stale through its stamp, which covers the version.
  out.stamp = version == kNavBakerVersion ? stamp : 0;
  out.tile = std::move(tile);
  return NavFileRead::ok;
}

std::string write_nav_file(const std::filesystem::path& file, const NavFile& nav) {
  return write_file_atomically(file, nav_file_bytes(nav));
}

}  // namespace hf
