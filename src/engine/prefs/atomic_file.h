#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old content or
// the new one on disk, never a torn mix.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

// Writes `content` to a temporary file next to the file `path` names (through symlinks, so a
// linked file is replaced where it lives and the link stays), syncs it, gives it the old
// file's mode (a new file gets the usual 0666 less the umask), renames it over the target and
// syncs the folder (created when missing). Returns an empty string on success, otherwise what
// went wrong; the target is then untouched and no temporary file is left.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view content);

// Where a write to `path` lands: `path` with its symlinks followed (a dangling link names
// the file it would create).
std::filesystem::path write_target(const std::filesystem::path& path);

// Removes temporary files left next to `path`'s target by writes that were interrupted. Only
// names this writer makes are touched; the caller must be the only writer (see StoreLock).
void remove_interrupted_writes(const std::filesystem::path& path);

// The system calls a write goes through, so tests can make them fail (a full disk, an I/O
// error, a rename across file systems) and see that the old file survives.
struct FileCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
// The calls in use; set fields to replace them, default_file_calls() puts them back.
FileCalls& file_calls();
FileCalls default_file_calls();

}  // namespace hf
