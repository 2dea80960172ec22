#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old content or
// the new one on disk, never a torn mix.
#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

// Writes `content` to a temporary file next to `path`, syncs it, renames it over `path` and
// syncs the folder (created when missing). Returns an empty string on success, otherwise
// what went wrong; `path` is then untouched.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view content);

// Removes temporary files left next to `path` by writes that were interrupted.
void remove_interrupted_writes(const std::filesystem::path& path);

}  // namespace hf
