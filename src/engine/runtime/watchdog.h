#pragma once
// Calls a run hung when one frame takes longer than a limit of real time: it names the frame
// and the scene on stderr and ends the process with exit code 3 (a hung frame may never
// return, so nothing else can report it). A thread of its own watches the beats.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hf {

class Watchdog {
 public:
  static constexpr int hung_exit_code = 3;

  explicit Watchdog(double limit_seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;

  // At the start of every frame, with the number of the frame about to run.
  void beat(long frame);
  // The scene frames are now running in, for the report.
  void entered(std::string scene);

 private:
  void watch();

  using Clock = std::chrono::steady_clock;
  const std::chrono::duration<double> limit_;
  std::atomic<long> frame_{0};
  std::atomic<Clock::rep> beat_at_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string scene_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hf
