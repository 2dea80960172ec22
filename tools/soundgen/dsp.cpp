/*
 * Builds sounds as buffers of float samples: noise, envelopes and filters are evaluated sample by
 * sample, then whole signals are mixed, shaped, given reverb or cut into loops. Times are in
 * seconds and become sample counts through samples_in. The noise sources and filters carry state
 * from one call to the next, so samples have to be fed in order, and a filter object should serve
 * one signal at a time.
 */
#include "dsp.h"

#include <algorithm>

namespace soundgen {

// The state must not be zero, because the shifts and xors would keep it there for good.
double Noise::uniform() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53 into 0 up
  // to but not including 1.
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::pink() {
  // Paul Kellet's filter: a sum of first-order lowpasses over white noise.
  double w = white();
  double* b = pink_;
  b[0] = 0.99886 * b[0] + w * 0.0555179;
  b[1] = 0.99332 * b[1] + w * 0.0750759;
  b[2] = 0.96900 * b[2] + w * 0.1538520;
  b[3] = 0.86650 * b[3] + w * 0.3104856;
  b[4] = 0.55000 * b[4] + w * 0.5329522;
  b[5] = -0.7616 * b[5] - w * 0.0168980;
  double out = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
  // Stored after the sum, so this term reaches the output one sample late.
  b[6] = w * 0.115926;
  return out * 0.11;
}

double Noise::brown() {
  // Dividing by 1.02 makes the running sum leak back towards zero. Input between -1 and 1 can't
  // push it outside that range.
  brown_ = (brown_ + 0.02 * white()) / 1.02;
  return brown_ * 3.5;
}

// `decay` is a time constant, not a length: that long after the peak the level is about 0.37. An
// attack of zero skips the division and starts at the peak.
double attack_decay(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double adsr(double t, double attack, double decay, double sustain, double hold_until,
            double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack)
    level = t / attack;
  else
    level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  // Scales whatever level has been reached, so a release during the attack fades from there
  // without a jump.
  if (t > hold_until) level *= std::max(0.0, 1 - (t - hold_until) / release);
  return level;
}

// When t0 equals t1 the two returns cover every t, so the division is never reached and the result
// is a step.
double ramp(double t, double t0, double v0, double t1, double v1) {
  if (t <= t0) return v0;
  if (t >= t1) return v1;
  return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

double smoothstep(double t, double t0, double t1) {
  double x = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Dividing by a0 here saves doing it per sample. The history is left alone, so a filter can be
// retuned in the middle of a signal.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::lowpass(double hz, double q) {
  // The clamp keeps the frequency above zero and below half the sample rate, where these formulas
  // stop working.
  double w = two_pi * std::clamp(hz, 10.0, rate * 0.45) / rate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double hz, double q) {
  double w = two_pi * std::clamp(hz, 10.0, rate * 0.45) / rate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double hz, double q) {
  double w = two_pi * std::clamp(hz, 10.0, rate * 0.45) / rate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::operator()(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// Each mode gets its own bandpass, and their outputs add up. The result is no longer than the
// excitation, so ringing needs silence at the end of the input to be heard.
Signal resonate(const Signal& excitation, const std::vector<Mode>& modes) {
  Signal out(excitation.size());
  for (const Mode& m : modes) {
    Biquad b;
    b.bandpass(m.hz, m.q);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] += static_cast<float>(b(excitation[i]) * m.gain);
  }
  return out;
}

namespace {

class Comb {
 public:
  Comb(int length, double feedback, double damping)
      : buffer_(static_cast<std::size_t>(length)), feedback_(feedback), damping_(damping) {}
  double operator()(double x) {
    // Reads the sample stored one buffer length ago before it is overwritten. The feedback then
    // passes through a lowpass, so high frequencies die away sooner as damping rises.
    double y = buffer_[index_];
    filter_ = y * (1 - damping_) + filter_ * damping_;
    buffer_[index_] = static_cast<float>(x + filter_ * feedback_);
    index_ = (index_ + 1) % buffer_.size();
    return y;
  }
 private:
  Signal buffer_;
  std::size_t index_ = 0;
  double feedback_, damping_, filter_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int length) : buffer_(static_cast<std::size_t>(length)) {}
  double operator()(double x) {
    double b = buffer_[index_];
    buffer_[index_] = static_cast<float>(x + b * 0.5);
    index_ = (index_ + 1) % buffer_.size();
    return b - x;
  }
 private:
  Signal buffer_;
  std::size_t index_ = 0;
};

}  // namespace

// The combs run side by side and their sum goes through the allpasses in turn. At size 0.5 the
// stretch is 1.1, so the first comb holds 1227 samples, feedback is 0.84 and the output gains a
// tail of 2.15 s.
Signal reverb(const Signal& dry, double size, double damping, double wet) {
  // Freeverb's tunings, stretched for larger rooms.
  const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  const int allpasses[] = {556, 441, 341, 225};
  double stretch = 0.6 + size;
  double feedback = 0.7 + 0.28 * size;
  std::vector<Comb> comb_bank;
  for (int c : combs) comb_bank.emplace_back(static_cast<int>(c * stretch), feedback, damping * 0.4);
  std::vector<Allpass> allpass_bank;
  for (int a : allpasses) allpass_bank.emplace_back(static_cast<int>(a * stretch));
  Signal out(dry.size() + static_cast<std::size_t>(samples_in(0.4 + 3.5 * size)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double x = i < dry.size() ? dry[i] : 0;
    double r = 0;
    for (auto& c : comb_bank) r += c(x * 0.015);
    for (auto& a : allpass_bank) r = a(r);
    out[i] = static_cast<float>(x + wet * r);
  }
  return out;
}

Signal render(double seconds, const std::function<double(double)>& f) {
  Signal s(static_cast<std::size_t>(samples_in(seconds)));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(f(time_of(static_cast<int>(i))));
  return s;
}

void mix_into(Signal& dst, const Signal& src, double at, double gain) {
  auto start = static_cast<std::size_t>(samples_in(at));
  // Grows the destination when the source runs past its end, and never shortens it.
  if (dst.size() < start + src.size()) dst.resize(start + src.size());
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

// The filter comes in by value, so the caller's copy keeps its history.
Signal filtered(const Signal& s, Biquad filter) {
  Signal out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<float>(filter(s[i]));
  return out;
}

void soft_clip(Signal& s, double drive) {
  // Dividing by tanh(drive) keeps full scale in place: an input of 1 still gives 1.
  for (float& x : s) x = static_cast<float>(std::tanh(x * drive) / std::tanh(drive));
}

void fade(Signal& s, double in_seconds, double out_seconds) {
  auto in = static_cast<std::size_t>(samples_in(in_seconds));
  auto out = static_cast<std::size_t>(samples_in(out_seconds));
  for (std::size_t i = 0; i < in && i < s.size(); ++i) s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// The part of the take beyond `seconds` is blended into the start. The first output sample is
// take[n], which follows take[n - 1] at the end, so the loop joins up.
Signal seamless(const Signal& take, double seconds) {
  auto n = static_cast<std::size_t>(samples_in(seconds));
  std::size_t overlap = take.size() > n ? take.size() - n : 0;
  Signal out(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(std::min(n, take.size())));
  // Equal power: the two halves of the seam are unrelated noise.
  for (std::size_t i = 0; i < overlap && i < out.size(); ++i) {
    double w = static_cast<double>(i) / overlap;
    out[i] = static_cast<float>(take[i] * std::sqrt(w) + take[n + i] * std::sqrt(1 - w));
  }
  return out;
}

Signal slice(const Signal& s, double from, double seconds) {
  auto begin = std::min(s.size(), static_cast<std::size_t>(samples_in(from)));
  auto end = std::min(s.size(), begin + static_cast<std::size_t>(samples_in(seconds)));
  return Signal(s.begin() + static_cast<std::ptrdiff_t>(begin),
                s.begin() + static_cast<std::ptrdiff_t>(end));
}

// Rounds to a whole number of cycles, at least one, so a tone meets itself at the loop point:
// 440.3 Hz over 2 s becomes 881 cycles, or 440.5 Hz.
double loop_hz(double hz, double seconds) { return std::max(1.0, std::round(hz * seconds)) / seconds; }

Signal wrapped(const Signal& s, double seconds) {
  auto n = static_cast<std::size_t>(samples_in(seconds));
  Signal out(n);
  // Folds a tail back onto the start: 2.5 s wrapped to 2 s adds its last half second to the first.
  for (std::size_t i = 0; i < s.size(); ++i) out[i % n] += s[i];
  return out;
}

}  // namespace soundgen
