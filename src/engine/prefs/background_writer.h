#pragma once
// Replaces one file on a thread of its own, so that a write's two fsyncs (about 10 ms on the
// disks measured) never stall the frame that asked for it. Contents are written in the order
// handed over, each atomically; one still waiting when a newer one comes is dropped, as the
// newer holds everything it held. Only the owner's thread reports results.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace hf {

class BackgroundWriter {
 public:
  explicit BackgroundWriter(std::filesystem::path path);
  // Writes what is waiting, then ends the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void write(std::string content);
  // Waits until nothing is waiting or being written. The last write's error ("" when it
  // succeeded), or nothing when no write finished since the last result was taken.
  std::optional<std::string> finish();
  // The same without waiting: the result of the writes finished so far.
  std::optional<std::string> take_result();

 private:
  void run();

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::string> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::optional<std::string> result_;
  std::thread thread_;  // last, so that it starts once the rest is ready
};

}  // namespace hf
