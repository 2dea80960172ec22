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

// Steps on other floors: a hollow board that knocks, soft earth that crunches, a metal
// plate that rings.
Take footstep_wood(int variant) {
  Noise n(720 + variant);
  double knock_hz = n.between(170, 210);
  Signal hit = render(0.3, [&](double t) { return n.white() * attack_decay(t, 0.0005, 0.004); });
  Signal s = resonate(hit, {{knock_hz, 9, 1}, {knock_hz * 2.3, 14, 0.5}, {knock_hz * 3.9, 22, 0.25}});
  Biquad creak;
  creak.bandpass(n.between(900, 1300), 4);
  Signal board = render(0.3, [&](double t) { return 0.15 * creak(n.white()) * attack_decay(t - 0.05, 0.03, 0.08); });
  mix_into(s, board, 0, 1);
  return {reverb(s, 0.35, 0.5, 0.2), {}};
}

Take footstep_earth(int variant) {
  Noise n(730 + variant);
  Biquad thud, crunch;
  thud.lowpass(n.between(140, 180), 0.7);
  crunch.bandpass(n.between(1800, 2600), 0.9);
  Smooth grains(0.003);
  Signal s = render(0.35, [&](double t) {
    double grit = grains(n.uniform() < 0.02 ? n.between(0.5, 1.5) : 0);
    return 1.6 * thud(n.brown()) * attack_decay(t, 0.004, 0.05) +
           0.5 * crunch(n.white()) * grit * attack_decay(t - 0.01, 0.01, 0.09);
  });
  return {s, {}};
}

Take footstep_metal(int variant) {
  Noise n(740 + variant);
  double ring_hz = n.between(420, 520);
  Signal hit = render(0.6, [&](double t) { return n.white() * attack_decay(t, 0.0003, 0.003); });
  Signal s = resonate(hit, {{ring_hz, 60, 0.8}, {ring_hz * 2.76, 90, 0.5}, {ring_hz * 5.4, 120, 0.3}, {95, 8, 0.6}});
  return {reverb(s, 0.4, 0.4, 0.25), {}};
}

// Landing after a fall: both feet and the knees taking it, a heavy low thud.
Take landing_thud() {
  Noise n(750);
  Biquad body, scuff;
  body.lowpass(120, 0.8);
  scuff.bandpass(1800, 0.8);
  Phase p;
  Signal s = render(0.5, [&](double t) {
    return 2.0 * body(n.brown()) * attack_decay(t, 0.003, 0.08) +
           0.9 * sine(p.advance(60 - 20 * t)) * attack_decay(t, 0.002, 0.09) +
           0.3 * scuff(n.white()) * attack_decay(t - 0.03, 0.01, 0.06);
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

// One breath of a tired body: air rushed through an open mouth and throat, unvoiced, its
// colour the mouth's two formants. `rasp` adds the catch of a dry throat.
static Signal breath_of(double length, double attack, double formant, double loudness, double rasp, Noise& n) {
  Biquad mouth, throat, hiss;
  mouth.bandpass(formant, 1.4);
  throat.bandpass(formant * 2.6, 2.2);
  hiss.highpass(3200, 0.7);
  Smooth catches(0.004);
  return render(length, [&](double t) {
    double env = smoothstep(t, 0, attack) * (1 - smoothstep(t, length * 0.45, length));
    double air = n.white();
    double grit = catches(n.uniform() < 0.01 ? n.between(0.5, 1.5) : 0);
    return loudness * env * (1.3 * mouth(air) + 0.7 * throat(air) + 0.25 * hiss(air)) * (1 + rasp * grit);
  });
}

// Winded: a sharp gasp in, held a moment, then two heavy breaths out and in.
Take player_gasp() {
  Noise n(760);
  Signal s;
  mix_into(s, breath_of(0.32, 0.05, 1150, 1.0, 1.5, n), 0);
  mix_into(s, breath_of(0.55, 0.08, 650, 0.8, 0.6, n), 0.42);
  mix_into(s, breath_of(0.35, 0.08, 1050, 0.6, 0.8, n), 1.02);
  mix_into(s, breath_of(0.6, 0.1, 620, 0.55, 0.4, n), 1.42);
  return {reverb(s, 0.2, 0.5, 0.12), {}};
}

// Out of breath: quick open-mouthed panting, two breaths a second, no two alike.
Take player_panting() {
  constexpr double loop = 2.0;
  Noise n(761);
  Signal s;
  for (int i = 0; i < 4; ++i) {
    double at = i * 0.5 + n.between(0, 0.03);
    mix_into(s, breath_of(0.2, 0.04, n.between(1050, 1250), n.between(0.7, 0.9), 0.8, n), at);
    mix_into(s, breath_of(0.27, 0.05, n.between(600, 700), n.between(0.8, 1.0), 0.3, n), at + 0.21);
  }
  return {wrapped(reverb(s, 0.2, 0.5, 0.1), loop), {}};
}

}  // namespace soundgen
