#pragma once
// What every frame cost, phase by phase, and what it did (per-frame counters), kept for the
// last frames so that a run can tell the mean, median, 99th percentile and maximum of each.
// The engine marks the phases; the module that does a piece of work feeds its counter.
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

// The phases of a frame (docs/engine.md, "One frame"). A phase may come back within a frame
// (pending starts run twice); its time adds up. `idle`, waiting for the display, is no phase
// of the game's work and is not reported.
enum class FramePhase {
  input,
  starts,
  physics,
  on_frame,
  sequences,
  after_update,
  late_frame,
  render,
  gui,
  destroys,
  scene_build,
  idle,
};
constexpr std::size_t kReportedPhases = static_cast<std::size_t>(FramePhase::idle);
std::string_view phase_name(FramePhase phase);

// A per-frame counter, named once per process: a static in the module that feeds it. What is
// added goes to the running engine's profile, and starts again from zero every frame.
class FrameCounter {
 public:
  explicit FrameCounter(std::string_view name);
  void add(double amount = 1) const;
  void set(double value) const;
  std::size_t index() const { return index_; }

 private:
  std::size_t index_;
};
// Every counter's name, by index.
const std::vector<std::string>& frame_counter_names();

struct SampleSummary {
  double mean = 0, median = 0, p99 = 0, max = 0;
};
// Of any list of samples (all zero for none). The median of an even count is the mean of the
// two middle values; the 99th percentile is the nearest rank (the smallest sample that at
// least 99 % of the samples do not exceed).
SampleSummary summarize(std::vector<double> samples);

struct ProfileSummary {
  std::size_t frames = 0;                            // frames the figures cover
  std::array<SampleSummary, kReportedPhases> phases;  // milliseconds
  std::vector<std::pair<std::string, SampleSummary>> counters;
};

class FrameProfile {
 public:
  // Keeps the last `capacity` frames.
  explicit FrameProfile(std::size_t capacity = 600);
  void set_capacity(std::size_t frames);
  std::size_t capacity() const { return capacity_; }

  // A frame starts in `input`; every mark ends the running phase and starts the next.
  void begin_frame();
  void mark(FramePhase phase);
  // The frame's times and counters join the samples; the counters start again from zero.
  void end_frame();

  void add(const FrameCounter& counter, double amount);
  void set(const FrameCounter& counter, double value);

  // Of the last `frames` frames kept (all of them by default), oldest data first out.
  ProfileSummary summary(std::size_t frames = SIZE_MAX) const;

  // Leaves what happens in its lifetime (waiting for the display) out of the phases.
  class Idle {
   public:
    explicit Idle(FrameProfile& profile);
    ~Idle();
    Idle(const Idle&) = delete;
    Idle& operator=(const Idle&) = delete;

   private:
    FrameProfile& profile_;
    FramePhase resumed_;
  };

 private:
  using Clock = std::chrono::steady_clock;
  // One ring per series: the phases first, then the counters by index.
  std::vector<double> series_samples(std::size_t series, std::size_t frames) const;
  void grow_series(std::size_t count);

  std::size_t capacity_;
  std::size_t kept_ = 0;  // frames in the rings
  std::size_t next_ = 0;  // where the next frame goes
  std::vector<std::vector<float>> rings_;
  std::array<double, kReportedPhases + 1> phase_seconds_{};
  std::vector<double> counters_;
  FramePhase phase_ = FramePhase::input;
  Clock::time_point phase_began_ = Clock::now();
};

}  // namespace hf
