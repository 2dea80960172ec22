#include "engine/prefs/store_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/prefs/atomic_file.h"

namespace hf {

std::variant<StoreLock, std::string> StoreLock::take(const std::filesystem::path& path) {
  std::filesystem::path target = write_target(path);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path().empty() ? "." : target.parent_path(), ec);
  // The lock file stays: removing it would let a third instance lock a fresh file while the
  // second still holds the old one.
  std::string lock = target.string() + ".lock";
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return fmt::format("cannot make the lock file {}: {}", lock, std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::string("another running hushfall is using them");
    return fmt::format("cannot lock {}: {}", lock, std::strerror(error));
  }
  return StoreLock(fd);
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace hf
