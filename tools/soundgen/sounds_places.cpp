// Wind, dripping water, a siren far off and the drones under the menus and levels. All loop.
#include "recipes.h"

namespace soundgen {

namespace {

// A slow random gust strength in 0..1, new target every half second or so.
class Gusts {
 public:
  explicit Gusts(std::uint64_t seed) : n_(seed), smooth_(1.2) {}
  double operator()() {
    if (--hold_ <= 0) {
      target_ = n_.uniform();
      hold_ = samples_in(n_.between(0.3, 0.9));
    }
    return smooth_(target_);
  }
 private:
  Noise n_;
  Smooth smooth_;
  double target_ = 0.5;
  int hold_ = 0;
};

Signal wind_channel(double seconds, std::uint64_t seed) {
  Noise n(seed);
  Gusts gust(seed + 1);
  Biquad howl, rumble;
  rumble.lowpass(150, 0.7);
  int i = 0;
  return render(seconds, [&](double) {
    double g = gust();
    if (i++ % 32 == 0) howl.bandpass(350 + 250 * g, 2 + 4 * g);  // stronger gusts whistle
    return (0.3 + 0.7 * g) * howl(n.pink()) * 2 + 0.5 * rumble(n.brown());
  });
}

// Distant struck metal: a bell-like FM tone.
Signal far_bell(double hz, double seconds) {
  Phase carrier, modulator;
  return render(seconds, [&](double t) {
    double index = 3 * std::exp(-t / 0.8);
    return sine(carrier.advance(hz + hz * 1.41 * index * sine(modulator.advance(hz * 1.41)))) *
           attack_decay(t, 0.002, seconds / 4);
  });
}

// Sustained tones that fit the loop, under a filter that breathes with it.
Signal drone_tones(double loop, const std::vector<double>& notes, double detune, double cutoff,
                   double lfo_offset) {
  std::vector<Phase> a(notes.size()), b(notes.size());
  std::vector<double> hz_a, hz_b;
  for (double f : notes) {
    hz_a.push_back(loop_hz(f, loop));
    hz_b.push_back(loop_hz(f * (1 + detune), loop));
  }
  Biquad filter;
  int i = 0;
  // Two laps: the second, with the first's echoes ringing into it, is the loop.
  return render(2 * loop, [&](double t) {
    double lfo = std::sin(two_pi * (t / loop + lfo_offset));
    if (i++ % 32 == 0) filter.lowpass(cutoff * (1 + 0.6 * lfo), 1.2);
    double v = 0;
    for (std::size_t k = 0; k < notes.size(); ++k) {
      double pa = a[k].advance(hz_a[k]), pb = b[k].advance(hz_b[k]);
      v += (saw(pa) + saw(pb)) * 0.5 + 0.5 * (sine(pa) + sine(pb));
    }
    return filter(v / notes.size());
  });
}

}  // namespace

Take wind() {
  constexpr double loop = 12;
  return {seamless(wind_channel(loop + 2, 801), loop), seamless(wind_channel(loop + 2, 811), loop)};
}

Take drips() {
  constexpr double loop = 8;
  Noise n(802);
  Signal s;
  for (double at = 0.2; at < loop - 0.3; at += n.between(0.6, 1.4)) {
    int drops = n.uniform() < 0.25 ? 2 : 1;
    for (int d = 0; d < drops; ++d) {
      double base = n.between(700, 1400), gain = n.between(0.4, 1.0), decay = n.between(0.025, 0.05);
      Phase p;
      // A falling drop's bubble rings upward in pitch.
      Signal plink = render(0.3, [&](double t) {
        return sine(p.advance(base * (1 + 0.6 * smoothstep(t, 0, 0.015)))) * attack_decay(t, 0.0005, decay);
      });
      mix_into(s, plink, at + d * n.between(0.08, 0.15), gain);
    }
  }
  return {wrapped(reverb(s, 0.9, 0.3, 0.6), loop), {}};
}

Take siren() {
  constexpr double loop = 8;  // one wail up and down
  // Mean pitch × loop is a whole number of cycles, so the wail joins up without a click.
  auto pitch = [](double t) { return 420 + 230 * (1 - std::cos(two_pi * t / loop)) / 2; };
  Phase rotor, second;
  Biquad distance;
  distance.lowpass(3500, 0.7);
  Signal take = render(2 * loop, [&](double t) {
    double hz = pitch(t);
    double p1 = rotor.advance(hz), p2 = second.advance(hz * 4284.0 / 4280.0);
    double v = 0;
    for (int k = 1; k <= 8; ++k) v += (sine(std::fmod(k * p1, 1.0)) + 0.6 * sine(std::fmod(k * p2, 1.0))) / std::pow(k, 1.2);
    return distance(v);
  });
  return {slice(reverb(take, 0.8, 0.4, 0.4), loop, loop), {}};
}

Take drone_menu() {
  constexpr double loop = 24;
  Take out;
  for (int side = 0; side < 2; ++side) {
    Signal tones = drone_tones(loop, {36.71, 55.0, 73.42, 87.31}, 0.0012 + 0.0006 * side, 400, 0.25 * side);
    Signal bells;
    for (auto [at, hz] : {std::pair{3.0, 880.0}, {11.5, 1174.7}, {18.0, 830.6}})
      mix_into(bells, far_bell(hz, 4), at + 0.07 * side, 0.12);
    Signal s = slice(reverb(tones, 0.8, 0.5, 0.3), loop, loop);
    Signal ring = wrapped(reverb(bells, 0.9, 0.3, 0.8), loop);
    Noise n(820 + side);
    Biquad air;
    air.bandpass(1200, 0.8);
    Signal breath = seamless(render(loop + 2, [&](double) { return 0.15 * air(n.pink()); }), loop);
    mix_into(s, ring, 0);
    mix_into(s, breath, 0);
    (side ? out.right : out.left) = s;
  }
  return out;
}

Take drone_level() {
  constexpr double loop = 30;
  Take out;
  for (int side = 0; side < 2; ++side) {
    // A tritone and a clashing neighbour over a rumble; the building groans twice a lap.
    Signal tones = drone_tones(loop, {32.70, 46.25, 49.0}, 0.002 + 0.0007 * side, 260, 0.3 * side);
    Signal s = slice(reverb(tones, 0.85, 0.5, 0.3), loop, loop);
    Noise n(830 + side);
    Biquad low;
    low.lowpass(90, 0.7);
    Signal rumble = seamless(render(loop + 3, [&](double) { return 0.8 * low(n.brown()); }), loop);
    mix_into(s, rumble, 0);
    Signal groans;
    for (double at : {7.0, 21.5}) {
      Biquad groan;
      int i = 0;
      Signal g = render(3.5, [&](double t) {
        if (i++ % 32 == 0) groan.bandpass(200 - 80 * smoothstep(t, 0, 3.5), 20);
        return 6 * groan(n.pink()) * smoothstep(t, 0, 0.8) * (1 - smoothstep(t, 2.2, 3.5));
      });
      mix_into(groans, g, at + 0.1 * side, 0.5);
    }
    mix_into(s, wrapped(reverb(groans, 0.9, 0.4, 0.6), loop), 0);
    (side ? out.right : out.left) = s;
  }
  return out;
}

}  // namespace soundgen
