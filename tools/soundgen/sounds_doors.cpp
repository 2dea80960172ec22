// Doors that creak, shut, slam, rattle locked and unlock, are knocked on, and the coffin's lid.
#include "recipes.h"

namespace soundgen {

namespace {

// Stick-slip friction: a train of slips whose rate follows `rate_hz(t)` (slow: separate
// clicks; fast: a groaning tone), each slip a little different.
Signal slips(double seconds, const std::function<double(double)>& rate_hz, Noise& n) {
  double phase = 0, jitter = 1, strength = 1;
  return render(seconds, [&](double t) {
    phase += rate_hz(t) * jitter / rate;
    if (phase < 1) return 0.0;
    phase -= 1;
    jitter = n.between(0.85, 1.15);
    strength = n.between(0.5, 1.0);
    return strength * (n.uniform() < 0.5 ? 1.0 : -1.0);
  });
}

// A heavy blow: a falling low sine, a thump of low noise and the crack of the edge.
Signal thud(double low_hz, double drop_to_hz, double decay, Noise& n) {
  Phase p;
  Biquad body, crack;
  body.lowpass(400, 0.8);
  crack.bandpass(2500, 0.8);
  return render(decay * 10, [&](double t) {
    double hz = drop_to_hz + (low_hz - drop_to_hz) * std::exp(-t / 0.05);
    return sine(p.advance(hz)) * attack_decay(t, 0.001, decay) +
           0.8 * body(n.white()) * attack_decay(t, 0.001, decay / 2) +
           0.5 * crack(n.white()) * attack_decay(t, 0.0002, 0.008);
  });
}

Signal burst(double seconds, double decay, Noise& n) {
  return render(seconds, [&](double t) { return n.white() * attack_decay(t, 0.0002, decay); });
}

}  // namespace

Take door_creak() {
  Noise n(301);
  Signal friction = slips(2.4, [](double t) {
    if (t < 0.3) return ramp(t, 0, 15, 0.3, 60);
    if (t < 1.4) return ramp(t, 0.3, 60, 1.4, 240) + 40 * std::sin(two_pi * 2.3 * t);
    return ramp(t, 1.4, 240, 2.2, 30);
  }, n);
  // The wood's own ring gives the groan its voice.
  Signal s = resonate(friction, {{420, 14, 1.0}, {980, 18, 0.7}, {1650, 22, 0.45}, {2700, 25, 0.25}});
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(0.4 + 0.6 * smoothstep(time_of(static_cast<int>(i)), 0, 0.6));
  soft_clip(s, 1.5);
  fade(s, 0.05, 0.3);
  return {reverb(s, 0.4, 0.5, 0.2), {}};
}

Take door_slam() {
  Noise n(302);
  Signal s = thud(70, 42, 0.12, n);
  Signal latch = resonate(burst(0.1, 0.001, n), {{3200, 30, 1}, {5100, 40, 0.7}, {7300, 45, 0.4}});
  mix_into(s, latch, 0.025, 0.5);
  // The frame rattles for a moment after.
  Signal rattle;
  for (int k = 0; k < 6; ++k)
    mix_into(rattle, burst(0.02, 0.002, n), 0.05 + 0.04 * k + n.between(0, 0.015), 0.5 * std::exp(-k / 2.0));
  mix_into(s, resonate(rattle, {{900, 6, 1}, {1900, 8, 0.5}}), 0);
  soft_clip(s, 1.5);
  return {reverb(s, 0.6, 0.5, 0.35), {}};
}

Take knock() {
  Noise n(303);
  Biquad soft;
  soft.lowpass(3000, 0.7);
  Signal knuckles;
  double at[] = {0, 0.24, 0.5};
  double loudness[] = {0.8, 0.75, 1.0};
  for (int k = 0; k < 3; ++k)
    mix_into(knuckles, filtered(burst(0.005, 0.0008, n), soft), at[k] + n.between(0, 0.01), loudness[k]);
  knuckles.resize(static_cast<std::size_t>(samples_in(0.9)));
  Signal s = resonate(knuckles, {{150, 20, 1.6}, {310, 22, 1.0}, {720, 20, 0.6}, {1500, 16, 0.3}});
  return {reverb(s, 0.35, 0.5, 0.25), {}};
}

Take coffin_close() {
  Noise n(304);
  // The lid grinds along, slowing, then drops shut.
  Signal scrape = slips(1.35, [](double t) { return ramp(t, 0, 45, 1.35, 18); }, n);
  Signal grind = resonate(scrape, {{180, 10, 1}, {410, 12, 0.7}, {900, 14, 0.4}});
  Biquad grit;
  grit.bandpass(800, 3);
  for (std::size_t i = 0; i < grind.size(); ++i) {
    double t = time_of(static_cast<int>(i));
    grind[i] = static_cast<float>((grind[i] + 0.25 * grit(n.brown())) * smoothstep(t, 0, 0.15) *
                                  (1 - 0.5 * smoothstep(t, 1.0, 1.35)));
  }
  Signal s = grind;
  for (float& x : s) x *= 0.5f;
  Signal drop = thud(55, 35, 0.25, n);
  mix_into(drop, resonate(burst(0.02, 0.003, n), {{110, 12, 1.5}, {240, 14, 1}, {520, 16, 0.5}}), 0);
  mix_into(s, drop, 1.35);
  soft_clip(s, 1.3);
  s = reverb(s, 0.6, 0.3, 0.45);
  s.resize(static_cast<std::size_t>(samples_in(2.3)));
  fade(s, 0, 0.4);
  return {s, {}};
}

Take door_shut() {
  Noise n(305);
  // Pushed to, not slammed: a soft body thump, then the latch clicks home.
  Signal s = thud(95, 60, 0.06, n);
  for (float& x : s) x *= 0.45f;
  Signal latch = resonate(burst(0.05, 0.0008, n), {{2600, 28, 1}, {4300, 36, 0.6}});
  mix_into(s, latch, 0.04, 0.6);
  mix_into(s, resonate(burst(0.03, 0.0006, n), {{3100, 30, 1}, {5200, 40, 0.5}}), 0.11, 0.35);
  return {reverb(s, 0.35, 0.5, 0.2), {}};
}

Take door_locked() {
  Noise n(306);
  // The handle pressed down and the leaf shaken against a bolt that will not give.
  Signal s;
  double at[] = {0, 0.16, 0.3, 0.52, 0.66};
  for (int k = 0; k < 5; ++k) {
    Signal knock = resonate(burst(0.012, 0.0015, n), {{240, 10, 1.2}, {610, 14, 0.7}, {1400, 16, 0.4}});
    Signal bolt = resonate(burst(0.01, 0.0006, n), {{2900, 35, 1}, {4700, 40, 0.6}});
    mix_into(s, knock, at[k] + n.between(0, 0.015), 0.8);
    mix_into(s, bolt, at[k] + 0.004, 0.35);
  }
  Signal handle = resonate(burst(0.02, 0.002, n), {{1800, 20, 1}, {3300, 26, 0.6}});
  mix_into(s, handle, 0, 0.5);
  mix_into(s, handle, 0.8, 0.4);  // let go
  soft_clip(s, 1.3);
  return {reverb(s, 0.4, 0.5, 0.25), {}};
}

Take door_unlock() {
  Noise n(307);
  // A key turning through the wards, then the bolt springing back.
  Signal wards = slips(0.35, [](double t) { return ramp(t, 0, 30, 0.35, 55); }, n);
  Signal s = resonate(wards, {{3400, 30, 0.6}, {5600, 40, 0.4}});
  for (float& x : s) x *= 0.4f;
  Signal bolt = resonate(burst(0.03, 0.002, n), {{900, 14, 1}, {2100, 22, 0.8}, {3900, 30, 0.5}});
  mix_into(s, bolt, 0.38, 1);
  mix_into(s, resonate(burst(0.01, 0.0005, n), {{4800, 40, 1}}), 0.42, 0.4);
  return {reverb(s, 0.3, 0.5, 0.2), {}};
}

}  // namespace soundgen
