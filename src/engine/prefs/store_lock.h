#pragma once
// One writer per preference file: the store that holds the lock may write (and clear leftover
// temporary files); another instance on the same file reads it and saves nothing, so two
// running games never overwrite each other's values or delete each other's temporary file.
#include <filesystem>
#include <string>
#include <variant>

namespace hf {

class StoreLock {
 public:
  // An advisory lock on "<target>.lock" beside the file `path` leads to, held until the lock
  // is destroyed (or the process ends, however it ends); else why not: another instance holds
  // it, or the lock file cannot be made (and then no file can be written there either).
  static std::variant<StoreLock, std::string> take(const std::filesystem::path& path);
  StoreLock(StoreLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  StoreLock& operator=(StoreLock&&) = delete;
  ~StoreLock();

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace hf
