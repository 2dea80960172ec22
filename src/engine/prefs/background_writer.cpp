/*
 * write() puts content in the one-slot waiting_ and wakes run(), which saves it on the worker
 * thread. The outcome goes to result_, which finish() and take_result() empty as they read it.
 * mutex_ guards the slot, the flags and the result.
 */
#include "engine/prefs/background_writer.h"

#include <utility>

#include "engine/prefs/atomic_file.h"

namespace hf {

BackgroundWriter::BackgroundWriter(std::filesystem::path path)
    : path_(std::move(path)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundWriter::write(std::string content) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(content);
  }
  wake_.notify_one();
}

std::optional<std::string> BackgroundWriter::finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
  return std::exchange(result_, std::nullopt);
}

std::optional<std::string> BackgroundWriter::take_result() {
  std::lock_guard lock(mutex_);
  return std::exchange(result_, std::nullopt);
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping with nothing left to write
    std::string content = std::move(*waiting_);
    waiting_.reset();
    // Set before unlocking, or finish() would see an empty slot and return in mid-write.
    writing_ = true;
    lock.unlock();
    std::string error = write_file_atomically(path_, content);
    lock.lock();
    writing_ = false;
    result_ = std::move(error);
    // Content may have arrived during the write; finish() then has to wait for that too.
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace hf
