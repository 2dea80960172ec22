#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace hf {
namespace {

// Temporary files are named after their target so leftovers can be recognised later.
std::string temp_prefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp."; }

std::string errno_text(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename has happened; a folder sync is only extra safety
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string write_file_atomically(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  std::string temp = (folder / (temp_prefix(path) + "XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno_text("cannot create a temporary file in " + folder.string());
  std::string error;
  if (!write_all(fd, content))
    error = errno_text("cannot write " + temp);
  else if (::fsync(fd) != 0)
    error = errno_text("cannot sync " + temp);
  if (::close(fd) != 0 && error.empty()) error = errno_text("cannot close " + temp);
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
    error = errno_text("cannot rename " + temp + " to " + path.string());
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

void remove_interrupted_writes(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string prefix = temp_prefix(path);
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) std::filesystem::remove(it->path(), ec);
  }
}

}  // namespace hf
