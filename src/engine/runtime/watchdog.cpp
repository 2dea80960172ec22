/*
 * A second thread wakes at intervals and compares the age of the last beat with the limit, ending
 * the process when a frame overruns. Beats pass through atomics, so the frame loop takes no lock
 * for them; the mutex guards the scene name and the stop flag.
 */
#include "engine/runtime/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace hf {

Watchdog::Watchdog(double limit_seconds)
    : limit_(limit_seconds), beat_at_(0), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::beat(long frame) {
  // The time goes in before the frame number's release store, so a watcher that sees a nonzero
  // frame also sees a beat time.
  beat_at_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
  frame_.store(frame, std::memory_order_release);
}

void Watchdog::entered(std::string scene) {
  std::lock_guard lock(mutex_);
  scene_ = std::move(scene);
}

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  // Looks ten times a limit, so a hang is caught within 1.1 limits.
  auto look_every = std::chrono::duration_cast<Clock::duration>(limit_ / 10);
  while (!wake_.wait_for(lock, look_every, [this] { return stopping_; })) {
    if (frame_.load(std::memory_order_acquire) == 0) continue;  // no frame has begun
    Clock::time_point at{Clock::duration(beat_at_.load(std::memory_order_acquire))};
    std::chrono::duration<double> taken = Clock::now() - at;
    if (taken <= limit_) continue;
    std::fprintf(stderr, "hushfall: hung: frame %ld in scene '%s' has taken %.3f s (the limit is %.3f s)\n",
                 frame_.load(), scene_.c_str(), taken.count(), limit_.count());
    std::fflush(stderr);
    std::fflush(stdout);
    // Skips destructors and exit handlers, hence the flushes by hand just above.
    std::_Exit(hung_exit_code);
  }
}

}  // namespace hf
