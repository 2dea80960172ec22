/*
 * Times each frame phase by phase, gathers its counter values, and files one sample per series
 * into ring buffers that summary turns into statistics. A frame runs begin_frame, then mark at
 * each phase change, then end_frame, which closes the last phase and stores the samples. Counter
 * names live in one list for the process, and a counter's index in it picks both its slot in
 * counters_ and, after the phases, its ring.
 */
#include "engine/core/frame_profile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace hf {

std::string_view phase_name(FramePhase phase) {
  switch (phase) {
    case FramePhase::input: return "input";
    case FramePhase::starts: return "starts";
    case FramePhase::physics: return "physics";
    case FramePhase::on_frame: return "on_frame";
    case FramePhase::sequences: return "sequences";
    case FramePhase::after_update: return "after_update";
    case FramePhase::late_frame: return "late_frame";
    case FramePhase::render: return "render";
    case FramePhase::gui: return "gui";
    case FramePhase::destroys: return "destroys";
    case FramePhase::scene_build: return "scene_build";
    case FramePhase::idle: return "idle";
  }
  return "?";
}

namespace {
// A function-local static exists from its first use, so counters that are themselves statics can
// register during start-up in whatever order the modules initialise.
std::vector<std::string>& counter_names() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

const std::vector<std::string>& frame_counter_names() { return counter_names(); }

FrameCounter::FrameCounter(std::string_view name) {
  auto& names = counter_names();
  auto it = std::find(names.begin(), names.end(), name);
  // Taken before the append, which may invalidate the iterator. A new name gets the old size as
  // its index; a repeated name gets the existing one, so both counters feed the same series.
  index_ = static_cast<std::size_t>(it - names.begin());
  if (it == names.end()) names.emplace_back(name);
}

void FrameCounter::add(double amount) const {
  if (Engine::exists()) Engine::current().profile().add(*this, amount);
}

void FrameCounter::set(double value) const {
  if (Engine::exists()) Engine::current().profile().set(*this, value);
}

SampleSummary summarize(std::vector<double> samples) {
  SampleSummary s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  std::size_t n = samples.size();
  double sum = 0;
  for (double v : samples) sum += v;
  s.mean = sum / double(n);
  // For sorted 1, 2, 3, 10 the median is (2 + 3) / 2 = 2.5.
  s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  // The rank counts from 1, hence the subtraction below. 150 samples give ceil(148.5) = 149, so
  // index 148; 50 give rank 50, the maximum itself.
  auto rank = static_cast<std::size_t>(std::ceil(0.99 * double(n)));
  s.p99 = samples[std::max<std::size_t>(rank, 1) - 1];
  s.max = samples.back();
  return s;
}

FrameProfile::FrameProfile(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void FrameProfile::set_capacity(std::size_t frames) {
  frames = std::max<std::size_t>(frames, 1);
  std::size_t keep = std::min(kept_, frames);
  for (std::size_t s = 0; s < rings_.size(); ++s) {
    // Has to run before capacity_ and kept_ change, because series_samples uses them to find the
    // newest sample.
    std::vector<double> newest = series_samples(s, keep);
    rings_[s].assign(newest.begin(), newest.end());
  }
  capacity_ = frames;
  kept_ = keep;
  // Rings are now stored oldest first. Shrinking 600 kept frames to 100 gives 0, the oldest slot;
  // growing a full 100 to 600 gives 100, where appending continues.
  next_ = keep % capacity_;
}

void FrameProfile::begin_frame() {
  phase_seconds_.fill(0);
  phase_ = FramePhase::input;
  phase_began_ = Clock::now();
}

void FrameProfile::mark(FramePhase phase) {
  // One clock reading both ends the old phase and starts the new one, so no time falls between
  // them.
  Clock::time_point now = Clock::now();
  phase_seconds_[static_cast<std::size_t>(phase_)] += std::chrono::duration<double>(now - phase_began_).count();
  phase_ = phase;
  phase_began_ = now;
}

void FrameProfile::add(const FrameCounter& counter, double amount) {
  if (counter.index() >= counters_.size()) counters_.resize(counter.index() + 1, 0);
  counters_[counter.index()] += amount;
}

void FrameProfile::set(const FrameCounter& counter, double value) {
  if (counter.index() >= counters_.size()) counters_.resize(counter.index() + 1, 0);
  counters_[counter.index()] = value;
}

void FrameProfile::grow_series(std::size_t count) {
  // A counter named after the first frames reads zero for them.
  while (rings_.size() < count) rings_.emplace_back(kept_, 0.f);
}

void FrameProfile::end_frame() {
  // Marking the current phase again books its time up to now without changing phase.
  mark(phase_);
  // Must come before the samples are stored: a new ring starts with kept_ zeros, which keeps all
  // rings the same length.
  grow_series(kReportedPhases + frame_counter_names().size());
  for (std::size_t s = 0; s < rings_.size(); ++s) {
    // The idle time sits at index kReportedPhases and is never read here. A counter that was named
    // but not yet fed may have no slot and counts as 0.
    double value = s < kReportedPhases ? phase_seconds_[s] * 1000
                   : s - kReportedPhases < counters_.size() ? counters_[s - kReportedPhases]
                                                            : 0;
    if (kept_ < capacity_)
      rings_[s].push_back(static_cast<float>(value));
    else
      rings_[s][next_] = static_cast<float>(value);
  }
  // Updated after the loop so that every ring appends or overwrites alike. With capacity 3, the
  // fourth frame overwrites slot 0, the oldest.
  kept_ = std::min(kept_ + 1, capacity_);
  next_ = (next_ + 1) % capacity_;
  std::fill(counters_.begin(), counters_.end(), 0);
}

std::vector<double> FrameProfile::series_samples(std::size_t series, std::size_t frames) const {
  const std::vector<float>& ring = rings_[series];
  std::size_t n = std::min(frames, ring.size());
  std::vector<double> out;
  out.reserve(n);
  if (ring.empty()) return out;
  std::size_t newest_end = kept_ < capacity_ ? ring.size() : next_;
  // Adding the ring size first keeps the unsigned subtraction from wrapping. In a full ring of 4
  // with next_ = 1, the last 2 samples start at (1 + 4 - 2) % 4 = 3 and are read from slots 3 and
  // 0.
  std::size_t start = (newest_end + ring.size() - n) % ring.size();
  for (std::size_t i = 0; i < n; ++i) out.push_back(ring[(start + i) % ring.size()]);
  return out;
}

ProfileSummary FrameProfile::summary(std::size_t frames) const {
  ProfileSummary out;
  out.frames = std::min(frames, kept_);
  for (std::size_t p = 0; p < kReportedPhases; ++p)
    if (p < rings_.size()) out.phases[p] = summarize(series_samples(p, frames));
  const auto& names = frame_counter_names();
  for (std::size_t c = 0; c < names.size(); ++c) {
    std::size_t s = kReportedPhases + c;
    out.counters.emplace_back(names[c], s < rings_.size() ? summarize(series_samples(s, frames)) : SampleSummary{});
  }
  // Counters are named in whatever order the modules start up; reports list them by name.
  std::sort(out.counters.begin(), out.counters.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// The running phase is saved before mark replaces it. Nested Idle objects therefore unwind
// correctly: the inner one returns to idle, the outer one to the real phase.
FrameProfile::Idle::Idle(FrameProfile& profile) : profile_(profile), resumed_(profile.phase_) {
  profile_.mark(FramePhase::idle);
}

FrameProfile::Idle::~Idle() { profile_.mark(resumed_); }

}  // namespace hf
