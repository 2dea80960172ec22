#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace hf {
namespace {

// Temporary files are named "<target>.tmp-hushfall-<8 hex digits>", so that a leftover can
// be told from a user's own file that merely starts the same way.
constexpr std::string_view kTempMark = ".tmp-hushfall-";
constexpr size_t kTempDigits = 8;

std::string temp_prefix(const std::filesystem::path& target) {
  return target.filename().string() + std::string(kTempMark);
}

bool is_temp_name(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTempDigits || !name.starts_with(prefix)) return false;
  return name.substr(prefix.size()).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? "." : folder;
}

std::string errno_text(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = file_calls().write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing will not take the rest either
    if (n <= 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A fresh temporary file beside `target`, created with 0666 so the umask applies as it does
// to any new file; -1 with errno set when none can be made.
int create_temp(const std::filesystem::path& target, std::string& name) {
  static std::mt19937 rng{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder_of(target) / fmt::format("{}{:08x}", temp_prefix(target), rng())).string();
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The replacement keeps the old file's mode and, where allowed, its owner.
void keep_old_mode(int fd, const std::filesystem::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  ::fchmod(fd, old.st_mode & 07777);
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)!::fchown(fd, old.st_uid, old.st_gid);
}

void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename has happened; a folder sync is only extra safety
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileCalls default_file_calls() { return {::write, ::fsync, ::rename}; }

FileCalls& file_calls() {
  static FileCalls calls = default_file_calls();
  return calls;
}

std::filesystem::path write_target(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  std::error_code ec;
  // As many links as the kernel itself follows before it calls a chain a loop.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, ec); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : folder_of(target) / next;
  }
  return target;
}

std::string write_file_atomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path target = write_target(path);
  const std::filesystem::path folder = folder_of(target);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  std::string temp;
  int fd = create_temp(target, temp);
  if (fd < 0) return errno_text("cannot create a temporary file in " + folder.string());
  std::string error;
  if (!write_all(fd, content))
    error = errno_text("cannot write " + temp);
  else if (file_calls().fsync(fd) != 0)
    error = errno_text("cannot sync " + temp);
  if (error.empty()) keep_old_mode(fd, target);
  if (::close(fd) != 0 && error.empty()) error = errno_text("cannot close " + temp);
  if (error.empty() && file_calls().rename(temp.c_str(), target.c_str()) != 0)
    error = errno_text("cannot rename " + temp + " to " + target.string());
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

void remove_interrupted_writes(const std::filesystem::path& path) {
  const std::filesystem::path target = write_target(path);
  const std::string prefix = temp_prefix(target);
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_of(target), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code kind;
    if (is_temp_name(it->path().filename().string(), prefix) && it->is_regular_file(kind) && !it->is_symlink(kind))
      std::filesystem::remove(it->path(), kind);
  }
}

}  // namespace hf
