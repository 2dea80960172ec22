// The occasional sounds of a level's background, heard one at a time with quiet between them:
// weather, the house settling, animals and people far off. None loops.
#include "recipes.h"

namespace soundgen {

namespace {

// Heard from far away: the highs are gone and the room (or the night) answers.
Signal far_off(const Signal& s, double cutoff, double size, double wet) {
  Biquad air;
  air.lowpass(cutoff, 0.7);
  return reverb(filtered(s, air), size, 0.6, wet);
}

// A short crack of noise that rings the given modes: a knuckle, a bolt, a board.
Signal struck(const std::vector<Mode>& modes, double decay, Noise& n) {
  Signal tap = render(0.02, [&](double t) { return n.white() * attack_decay(t, 0.0003, decay); });
  tap.resize(static_cast<std::size_t>(samples_in(0.6)));
  return resonate(tap, modes);
}

// Wood grinding on wood: slips whose rate follows `rate_hz(t)`, rung through the board's modes.
Signal groan(double seconds, const std::function<double(double)>& rate_hz, const std::vector<Mode>& modes, Noise& n) {
  double phase = 0;
  Signal slips = render(seconds, [&](double t) {
    phase += rate_hz(t) * n.between(0.8, 1.2) / rate;
    if (phase < 1) return 0.0;
    phase -= 1;
    return n.between(0.4, 1.0) * (n.uniform() < 0.5 ? 1.0 : -1.0);
  });
  return resonate(slips, modes);
}

// A voiced tone through two formants: barks and caws.
Signal voiced(double seconds, const std::function<double(double)>& hz, double f1, double f2, double rasp, Noise& n) {
  Phase p;
  Biquad a, b;
  a.bandpass(f1, 4);
  b.bandpass(f2, 5);
  return render(seconds, [&](double t) {
    double f = hz(t) * (1 + rasp * n.white());
    double x = bright_saw(p.advance(f), f);
    return (a(x) + 0.6 * b(x)) * adsr(t, 0.01, 0.05, 0.7, seconds - 0.05, 0.05);
  });
}

}  // namespace

Take amb_wind_gust() {
  Noise n(401);
  Biquad howl;
  int i = 0;
  Signal s = render(5.5, [&](double t) {
    double swell = smoothstep(t, 0, 2.2) * (1 - smoothstep(t, 3, 5.5));
    if (i++ % 32 == 0) howl.bandpass(280 + 480 * swell, 3 + 5 * swell);
    return swell * howl(n.pink()) * 3;
  });
  return {reverb(s, 0.5, 0.5, 0.2), {}};
}

Take amb_thunder() {
  Noise n(402);
  Biquad low, mid;
  low.lowpass(160, 0.7);
  mid.bandpass(500, 1.5);
  // A far crack, then the roll breaking up as it dies.
  Signal s = render(7.5, [&](double t) {
    double roll = attack_decay(t, 0.25, 2.2) * (0.6 + 0.4 * std::sin(two_pi * 1.7 * t + std::sin(two_pi * 0.6 * t)));
    double crack = attack_decay(t - 0.15, 0.02, 0.35) * (t > 0.15);
    return 3 * low(n.brown()) * roll + 0.6 * mid(n.white()) * crack;
  });
  return {reverb(s, 0.9, 0.7, 0.4), {}};
}

Take amb_beams() {
  Noise n(403);
  // The house settling: a beam groans twice under its load.
  const std::vector<Mode> board = {{170, 12, 1.2}, {330, 14, 0.8}, {560, 16, 0.5}, {910, 18, 0.25}};
  Signal s = groan(1.4, [](double t) { return ramp(t, 0, 18, 1.4, 70); }, board, n);
  mix_into(s, groan(1.1, [](double t) { return ramp(t, 0, 40, 1.1, 12); }, board, n), 1.9, 0.8);
  fade(s, 0.05, 0.2);
  return {reverb(s, 0.6, 0.5, 0.3), {}};
}

Take amb_dog() {
  Noise n(404);
  // Three barks from a yard down the road.
  Signal s;
  double at[] = {0, 0.42, 1.25};
  for (double t0 : at) {
    Signal bark = voiced(0.22, [](double t) { return 430 - 500 * t; }, 900, 1700, 0.08, n);
    mix_into(s, bark, t0 + n.between(0, 0.03), n.between(0.8, 1));
  }
  s.resize(static_cast<std::size_t>(samples_in(3.2)));
  return {far_off(s, 1400, 0.8, 0.5), {}};
}

Take amb_drips() {
  Noise n(405);
  // Water finding its way through the ceiling, drop after drop at an uneven pace.
  Signal s;
  double t0 = 0.05;
  for (int k = 0; k < 6; ++k) {
    Phase p;
    double base = n.between(900, 1400);
    Signal drop = render(0.08, [&](double t) { return sine(p.advance(base * (1 + 4 * t))) * attack_decay(t, 0.001, 0.018); });
    mix_into(s, drop, t0, n.between(0.6, 1));
    t0 += n.between(0.45, 0.9);
  }
  s.resize(static_cast<std::size_t>(samples_in(t0 + 0.5)));
  return {reverb(s, 0.85, 0.3, 0.45), {}};
}

Take amb_child_hum() {
  Noise n(406);
  // A child humming five notes of a lullaby in another room.
  const double notes[] = {659.3, 587.3, 523.3, 587.3, 659.3, 659.3, 659.3};
  const double lengths[] = {0.5, 0.5, 0.5, 0.5, 0.45, 0.45, 0.9};
  Signal s;
  double at = 0.1;
  for (int k = 0; k < 7; ++k) {
    Phase p;
    double hz = notes[k] / 2, len = lengths[k];
    Signal note = render(len + 0.1, [&](double t) {
      double f = hz * (1 + 0.006 * std::sin(two_pi * 5.5 * t));
      double ph = p.advance(f);
      return (sine(ph) + 0.35 * sine(2 * ph) + 0.12 * sine(3 * ph) + 0.04 * n.pink()) *
             adsr(t, 0.06, 0.1, 0.8, len - 0.08, 0.12);
    });
    mix_into(s, note, at);
    at += len;
  }
  return {far_off(s, 2500, 0.5, 0.35), {}};
}

Take amb_far_door() {
  Noise n(407);
  // Somewhere in the house a door creaks and falls shut.
  Signal s = groan(1.3, [](double t) { return ramp(t, 0, 40, 1.0, 200); },
                   {{430, 14, 1}, {990, 18, 0.6}, {1700, 22, 0.3}}, n);
  for (float& x : s) x *= 0.5f;
  mix_into(s, struck({{80, 8, 2.5}, {190, 10, 1.2}, {420, 12, 0.5}}, 0.01, n), 1.45, 1);
  return {far_off(s, 1800, 0.75, 0.5), {}};
}

Take amb_drone() {
  Noise n(408);
  Phase a, b, c;
  Biquad dark;
  dark.lowpass(260, 0.9);
  // A low swell that rises out of the floor and sinks back.
  Signal s = render(8, [&](double t) {
    double x = bright_saw(a.advance(55), 55) + bright_saw(b.advance(55.4), 55.4) + 0.5 * sine(c.advance(27.5));
    return dark(x + 0.1 * n.brown()) * smoothstep(t, 0, 3) * (1 - smoothstep(t, 5, 8));
  });
  return {reverb(s, 0.7, 0.6, 0.3), {}};
}

Take amb_crows() {
  Noise n(409);
  // Crows calling to each other over the fields.
  Signal s;
  double at[] = {0, 0.45, 1.6, 2.0, 2.4};
  for (double t0 : at) {
    double len = n.between(0.25, 0.33);
    Signal caw = voiced(len, [len](double t) { return 620 - 180 * t / len; }, 1300, 2300, 0.25, n);
    mix_into(s, caw, t0, n.between(0.6, 1));
  }
  s.resize(static_cast<std::size_t>(samples_in(3.3)));
  return {far_off(s, 3000, 0.6, 0.35), {}};
}

Take amb_knock() {
  Noise n(410);
  // Three slow knocks on a door in the dark, the last one harder.
  Signal s;
  double at[] = {0, 0.75, 1.5};
  double loud[] = {0.7, 0.75, 1};
  for (int k = 0; k < 3; ++k)
    mix_into(s, struck({{120, 18, 1.8}, {260, 20, 1}, {610, 18, 0.4}}, 0.0015, n), at[k] + n.between(0, 0.02), loud[k]);
  return {far_off(s, 2200, 0.6, 0.4), {}};
}

}  // namespace soundgen
