// The safe's dial and bolt, and the bomb: its wires and its blast.
#include "recipes.h"

namespace soundgen {

namespace {

// Draws from the caller's generator by reference, so successive bursts differ. The length is
// twelve decay times: a decay of 0.0005 gives 6 ms.
Signal spark(double decay, Noise& n) {
  return render(decay * 12, [&](double t) { return n.white() * attack_decay(t, 0.0002, decay); });
}

}  // namespace

Take dial_turn() {
  constexpr double loop = 1;
  Noise n(901);
  Signal ticks;
  for (int k = 0; k < 12; ++k)  // twelve detents a second, so it loops while the dial moves
    mix_into(ticks, resonate(spark(0.0005, n), {{3400, 25, 1}, {5200, 30, 0.6}, {1800, 10, 0.4}}),
             k / 12.0 + n.between(0, 0.004), n.between(0.6, 1.0));
  Biquad friction;
  friction.bandpass(900, 1);
  Signal rub = seamless(render(loop + 0.2, [&](double) { return 0.03 * friction(n.white()); }), loop);
  // The last tick starts at about 0.92 s, so its ring can run past the 1 s loop; wrapped carries
  // that tail round to the start.
  Signal s = wrapped(ticks, loop);
  mix_into(s, rub, 0);
  return {s, {}};
}

Take dial_click() {
  Noise n(902);
  Signal s = resonate(spark(0.001, n), {{900, 12, 1}, {2100, 20, 0.7}, {4700, 30, 0.4}, {250, 5, 0.8}});
  return {reverb(s, 0.15, 0.5, 0.1), {}};
}

Take lock_reset() {
  Noise n(903);
  Phase p, wobble;
  // A spring lets go: a twanging wobble, then the tumblers fall back.
  Signal s = render(0.5, [&](double t) {
    double hz = 300 * (1 + 0.15 * sine(wobble.advance(25)) * std::exp(-t / 0.15));
    return 0.5 * sine(p.advance(hz)) * attack_decay(t, 0.002, 0.12);
  });
  mix_into(s, resonate(spark(0.002, n), {{600, 10, 1}, {1400, 14, 0.6}}), 0.12, 0.8);
  return {reverb(s, 0.2, 0.5, 0.15), {}};
}

Take lock_open() {
  Noise n(904);
  Biquad slide;
  slide.bandpass(1200, 2);
  // The scrape swells until 0.25 s and stops at 0.3 s, exactly where the bolt's thud is mixed in,
  // so the impact covers the cut.
  Signal s = render(0.3, [&](double t) { return 0.5 * slide(n.white()) * smoothstep(t, 0, 0.25); });
  mix_into(s, resonate(spark(0.002, n), {{180, 8, 1.5}, {520, 12, 1}, {1350, 18, 0.6}, {3200, 25, 0.3}}), 0.3);
  return {reverb(s, 0.3, 0.5, 0.2), {}};
}

Take wire_cut() {
  Noise n(905);
  Signal s;
  for (double at : {0.0, 0.012})
    mix_into(s, resonate(spark(0.0004, n), {{4200, 40, 1}, {6800, 50, 0.6}, {2500, 20, 0.5}}), at);
  Phase twang;
  Signal ring = render(0.35, [&](double t) {
    return sine(twang.advance(1100 * (1 - 0.05 * smoothstep(t, 0, 0.2)))) * attack_decay(t, 0.001, 0.08);
  });
  mix_into(s, ring, 0.012, 0.3);
  return {s, {}};
}

Take explosion() {
  Noise n(906);
  Phase boom;
  Biquad roar, debris;
  debris.highpass(2000, 0.7);
  int i = 0;
  Signal s = render(3.5, [&](double t) {
    // The cutoff falls from 3000 Hz towards 200 Hz, passing about 1230 Hz at 0.35 s. It is
    // recomputed only once in 32 samples; the counter starts at 0, so the filter is set before its
    // first use.
    if (i++ % 32 == 0) roar.lowpass(200 + 2800 * std::exp(-t / 0.35), 0.8);
    // New pops stop at 2 s, the moment the debris fade below reaches zero.
    double crackle = (t > 0.2 && t < 2 && n.uniform() < 60.0 / rate) ? n.between(-4, 4) : 0;
    return sine(boom.advance(25 + 25 * std::exp(-t / 0.2))) * attack_decay(t, 0.003, 0.6) +
           1.5 * roar(n.brown()) * attack_decay(t, 0.005, 0.7) +
           0.3 * debris(crackle) * (1 - smoothstep(t, 1, 2));
  });
  // Clipping comes before the reverb, so the dry blast is distorted but the echoes added to it are
  // not.
  soft_clip(s, 3);
  return {reverb(s, 0.8, 0.5, 0.3), {}};
}

}  // namespace soundgen
