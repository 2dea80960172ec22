/*
 * Replaces generated files by writing a temporary beside the target, comparing the two and
 * renaming only when the bytes differ. A run starts by hashing its own executable and asking
 * whether the folder's stamp holds that hash; after generating, it writes the README and then the
 * stamp.
 */
#include "generated_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace gen {

namespace {

// A file that can't be opened reads as an empty string, not as an error.
std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path temporary_for(const std::filesystem::path& file) {
  // The process id keeps programs running at the same time off each other's temporaries, and
  // staying in the same folder lets a plain rename do the move.
  return file.string() + ".tmp" + std::to_string(::getpid());
}

bool settle(const std::filesystem::path& temp, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // Existence is tested separately because a missing file would compare equal to an empty
  // temporary.
  if (std::filesystem::exists(file) && read_all(file) == read_all(temp)) {
    std::filesystem::remove(temp, ec);
    return true;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built first, since the remove below overwrites `ec`.
    error = file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool write_file(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
  auto temp = temporary_for(file);
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
      error = temp.string() + ": could not be written";
      return false;
    }
  }
  return settle(temp, file, error);
}

std::string program_fingerprint() {
  std::ifstream self("/proc/self/exe", std::ios::binary);
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (std::istreambuf_iterator<char> it(self), end; it != end; ++it) {
    // Without the cast, bytes from 0x80 up could be sign-extended and flip the high bits of the
    // hash.
    h ^= static_cast<unsigned char>(*it);
    h *= 1099511628211ull;
  }
  return fmt::format("{:016x}\n", h);
}

bool up_to_date(const std::filesystem::path& dir, const std::filesystem::path& stamp, const std::string& print,
                const std::vector<std::string>& files) {
  if (read_all(stamp) != print) return false;
  for (const std::string& f : files)
    if (!std::filesystem::exists(dir / f)) return false;
  return std::filesystem::exists(dir / "README.md");
}

bool finish(const std::filesystem::path& dir, const std::string& readme, const char* stamp, const std::string& print,
            const char* program) {
  std::string error;
  // The stamp goes last, so a failed README never leaves a new stamp behind.
  if (!write_file(dir / "README.md", readme, error) || (stamp && !write_file(stamp, print, error))) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return false;
  }
  return true;
}

}  // namespace gen
