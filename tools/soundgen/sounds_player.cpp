// Footsteps, picking things up and turning pages.
#include "recipes.h"

namespace soundgen {

Take footstep(int variant) {
  Noise n(700 + variant);
  // Each step lands a little differently: heel, grit under the sole, then the toe.
  double heel_hz = n.between(250, 350), thump_hz = n.between(80, 95);
  double grit_at = n.between(0.015, 0.03), toe_at = n.between(0.06, 0.09);
  Biquad heel, grit, toe;
  heel.lowpass(heel_hz, 0.8);
  grit.bandpass(n.between(2500, 3500), 1.2);
  toe.lowpass(500, 0.8);
  Phase p;
  Signal s = render(0.35, [&](double t) {
    return heel(n.pink()) * 1.4 * attack_decay(t, 0.002, 0.025) +
           0.6 * sine(p.advance(thump_hz)) * attack_decay(t, 0.002, 0.03) +
           0.35 * grit(n.white()) * attack_decay(t - grit_at, 0.004, 0.04) +
           0.5 * toe(n.pink()) * attack_decay(t - toe_at, 0.002, 0.02);
  });
  return {reverb(s, 0.3, 0.5, 0.2), {}};
}

Take player_hurt() {
  Noise n(712);
  // A punched-out grunt: a short voiced breath, pitch falling, over the thump of the blow.
  Phase voice, thump;
  Biquad mouth, breath;
  mouth.bandpass(700, 1.5);
  breath.bandpass(1800, 0.8);
  Signal s = render(0.5, [&](double t) {
    double hz = ramp(t, 0, 190, 0.35, 120);
    double v = bright_saw(voice.advance(hz), hz) * adsr(t, 0.01, 0.1, 0.6, 0.22, 0.2);
    return mouth(v) * 0.9 + breath(n.white()) * 0.3 * attack_decay(t, 0.005, 0.15) +
           0.7 * sine(thump.advance(70)) * attack_decay(t, 0.001, 0.04);
  });
  soft_clip(s, 1.5);
  return {reverb(s, 0.25, 0.5, 0.15), {}};
}

Take pickup() {
  Noise n(710);
  Biquad cloth;
  cloth.bandpass(2000, 0.7);
  Smooth bumps(0.01);
  Signal s = render(0.3, [&](double t) {
    double rustle = bumps(n.uniform() < 0.004 ? 30 : 0);
    return cloth(n.white()) * rustle * (1 - smoothstep(t, 0.15, 0.3));
  });
  Signal spark = render(0.05, [&](double t) { return n.white() * attack_decay(t, 0.0002, 0.001); });
  mix_into(s, resonate(spark, {{2200, 15, 1}, {4100, 20, 0.6}}), 0.28, 0.7);
  return {reverb(s, 0.2, 0.5, 0.15), {}};
}

Take page_turn() {
  Noise n(711);
  Biquad paper, swish;
  paper.highpass(1500, 0.7);
  Smooth crinkle(0.002);
  Signal s = render(0.7, [&](double t) {
    swish.bandpass(1500 + 2500 * smoothstep(t, 0.1, 0.5), 1.2);
    double crackles = crinkle(n.uniform() < 200.0 / rate ? n.between(2, 6) : 0);
    double env = smoothstep(t, 0.02, 0.15) * (1 - smoothstep(t, 0.45, 0.65));
    return env * (paper(n.white()) * (0.3 + crackles) + 0.5 * swish(n.white()));
  });
  return {s, {}};
}

}  // namespace soundgen
