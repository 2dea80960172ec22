#pragma once
// The synthesiser's building blocks: seeded noise, oscillators, envelopes, filters, a room
// reverb and the tools that turn a take into a seamless loop. Signals are float samples at
// 44.1 kHz in -1..1.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

constexpr int rate = 44100;
constexpr double pi = 3.14159265358979323846;
constexpr double two_pi = 2 * pi;

using Signal = std::vector<float>;

inline int samples_in(double seconds) { return static_cast<int>(std::lround(seconds * rate)); }
inline double time_of(int sample) { return static_cast<double>(sample) / rate; }

// A fixed-seed generator, so every build writes the same sounds.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double uniform();                              // 0..1
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double white() { return 2 * uniform() - 1; }  // -1..1
  double pink();    // equal energy per octave
  double brown();   // a random walk: rumble
 private:
  std::uint64_t state_;
  double pink_[7] = {};
  double brown_ = 0;
};

// A phase that runs at a frequency that may change every sample.
class Phase {
 public:
  double advance(double hz) {
    double p = phase_;
    phase_ += hz / rate;
    phase_ -= std::floor(phase_);
    return p;
  }
 private:
  double phase_ = 0;
};

inline double sine(double phase) { return std::sin(two_pi * phase); }
inline double saw(double phase) { return 2 * phase - 1; }
// A sawtooth without aliasing (polyBLEP), for bright tones; `hz` is its current frequency.
inline double bright_saw(double phase, double hz) {
  double dt = hz / rate, v = saw(phase);
  if (phase < dt) {
    double x = phase / dt;
    v -= x + x - x * x - 1;
  } else if (phase > 1 - dt) {
    double x = (phase - 1) / dt;
    v -= x * x + x + x + 1;
  }
  return v;
}
inline double triangle(double phase) { return 1 - 4 * std::fabs(phase - 0.5); }

// Envelopes, by time in seconds.
double attack_decay(double t, double attack, double decay);  // rises linearly, falls exponentially
double adsr(double t, double attack, double decay, double sustain, double hold_until, double release);
double ramp(double t, double t0, double v0, double t1, double v1);  // linear, held at the ends
double smoothstep(double t, double t0, double t1);

// A two-pole filter (the audio EQ cookbook shapes); set it per sample for sweeps.
class Biquad {
 public:
  void lowpass(double hz, double q);
  void highpass(double hz, double q);
  void bandpass(double hz, double q);  // peak gain 1
  double operator()(double x);
 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole smoother (lowpass by time constant).
class Smooth {
 public:
  explicit Smooth(double seconds) : k_(1 - std::exp(-1.0 / (seconds * rate))) {}
  double operator()(double x) { return y_ += k_ * (x - y_); }
 private:
  double k_;
  double y_ = 0;
};

// Rings `excitation` through parallel resonances (a body's modes: a door panel, a bolt).
struct Mode {
  double hz, q, gain;
};
Signal resonate(const Signal& excitation, const std::vector<Mode>& modes);

// A room: parallel damped combs into allpasses. `size` 0..1 (closet to crypt).
Signal reverb(const Signal& dry, double size, double damping, double wet);

// Builds a signal sample by sample from a function of time.
Signal render(double seconds, const std::function<double(double)>& f);
// Adds `src` × gain into `dst` from `at` seconds, growing `dst` as needed.
void mix_into(Signal& dst, const Signal& src, double at, double gain = 1);
Signal filtered(const Signal& s, Biquad filter);
void soft_clip(Signal& s, double drive);
void fade(Signal& s, double in_seconds, double out_seconds);
// Makes a loop of `seconds` from a longer take: its overhang is crossfaded over the start.
Signal seamless(const Signal& take, double seconds);
// `seconds` of `s` from `from`: the settled middle of a periodic take rendered several laps long.
Signal slice(const Signal& s, double from, double seconds);
// The nearest frequency that fits a whole number of cycles in a loop of `seconds`.
double loop_hz(double hz, double seconds);
// Folds whatever runs past `seconds` (a reverb's tail) back onto the start, for loops whose
// events ring over the seam.
Signal wrapped(const Signal& s, double seconds);

}  // namespace soundgen
