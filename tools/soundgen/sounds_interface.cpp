// Menu clicks, the camcorder, the bomb's beeper and radio static.
#include "recipes.h"

namespace soundgen {

namespace {

// A small electric motor winding from one speed to another.
Signal servo_whine(double seconds, double from_hz, double to_hz, std::uint64_t seed) {
  Noise n(seed);
  Phase tone, ripple;
  Biquad hum;
  hum.bandpass(1400, 1.5);
  return render(seconds, [&](double t) {
    double hz = from_hz + (to_hz - from_hz) * smoothstep(t, 0, seconds);
    double p = tone.advance(hz);
    // The gear ripple runs at one twenty-third of the motor's pitch, so it speeds up and slows
    // down with it: about 13 Hz at 300 Hz and 78 Hz at 1800 Hz. It swings the tone's level between
    // 0.65 and 1.35.
    double gears = 1 + 0.35 * sine(ripple.advance(hz / 23));
    double body = 0.6 * sine(p) + 0.3 * sine(2 * p) + 0.12 * triangle(std::fmod(3 * p, 1.0));
    double env = smoothstep(t, 0, 0.05) * (1 - smoothstep(t, seconds - 0.08, seconds));
    return env * (body * gears * 0.5 + hum(n.white()) * 0.5);
  });
}

Signal relay_click(std::uint64_t seed) {
  Noise n(seed);
  Signal spark = render(0.03, [&](double t) { return n.white() * attack_decay(t, 0.0002, 0.0015); });
  Signal click = resonate(spark, {{900, 10, 1.2}, {3100, 18, 0.8}, {6200, 25, 0.4}});
  mix_into(click, spark, 0, 0.5);
  return click;
}

Signal electronic_beep(double seconds, double hz) {
  Phase p;
  return render(seconds, [&](double t) {
    double ph = p.advance(hz);
    // The release starts 10 ms before the end and lasts 10 ms, so the tone fades out just as the
    // signal ends; seconds must be longer than that.
    return (sine(ph) + 0.2 * sine(std::fmod(3 * ph, 1.0))) * adsr(t, 0.003, 1, 1, seconds - 0.01, 0.01);
  });
}

}  // namespace

Take menu_click(int variant) {
  Noise n(100 + variant);
  Signal s;
  if (variant == 1) {
    // A sharp tick.
    Phase a, b;
    Biquad air;
    air.highpass(2500, 0.7);
    s = render(0.09, [&](double t) {
      return air(n.white()) * attack_decay(t, 0.0002, 0.002) +
             0.6 * sine(a.advance(1800)) * attack_decay(t, 0.0005, 0.012) +
             0.3 * sine(b.advance(3100)) * attack_decay(t, 0.0005, 0.006);
    });
  } else {
    // A hollow, deeper knock of a heavier button.
    Phase a, b;
    Biquad snap;
    snap.bandpass(1500, 1);
    s = render(0.2, [&](double t) {
      // The pitch drops from 620 Hz towards 480 Hz and has reached about 532 Hz after 20 ms. The
      // second oscillator is fed twice this value, so it stays an octave above throughout the
      // fall.
      double hz = 480 + 140 * std::exp(-t / 0.02);
      return 0.8 * sine(a.advance(hz)) * attack_decay(t, 0.001, 0.03) +
             0.3 * sine(b.advance(2 * hz)) * attack_decay(t, 0.001, 0.015) +
             snap(n.white()) * attack_decay(t, 0.0003, 0.004);
    });
    s = reverb(s, 0.2, 0.5, 0.25);
  }
  return {s, {}};
}

Take camcorder_on() {
  Signal s = relay_click(201);
  mix_into(s, servo_whine(0.5, 300, 1800, 202), 0.05, 0.5);
  mix_into(s, electronic_beep(0.12, 2000), 0.6, 0.45);
  return {reverb(s, 0.1, 0.6, 0.1), {}};
}

Take camcorder_off() {
  Signal s = electronic_beep(0.1, 1600);
  // The beep is the base signal here, so it is scaled in place to the same 0.45 that camcorder_on
  // passes to mix_into.
  for (float& x : s) x *= 0.45f;
  mix_into(s, servo_whine(0.45, 1800, 250, 203), 0.12, 0.5);
  mix_into(s, relay_click(204), 0.6);
  return {reverb(s, 0.1, 0.6, 0.1), {}};
}

Take bomb_beep() {
  Signal s = electronic_beep(0.12, 2800);
  // Pads the 0.12 s beep with 40 ms of silence, since resize fills the new samples with zeros.
  s.resize(static_cast<std::size_t>(samples_in(0.16)));
  return {s, {}};
}

Take static_hiss() {
  constexpr double loop = 4;
  Noise n(501);
  Biquad low, high, crackle;
  high.highpass(400, 0.7);
  low.lowpass(6500, 0.7);
  crackle.bandpass(3000, 2);
  Smooth flutter(0.05);
  Phase hum;
  Signal take = render(loop + 0.5, [&](double) {
    double hiss = low(high(n.white())) * (0.75 + 0.25 * flutter(n.uniform()));
    double pop = n.uniform() < 30.0 / rate ? n.between(-3, 3) : 0;  // about 30 a second
    // 50 Hz gives exactly 200 cycles in the 4 s loop, so the hum is in phase with itself at the
    // join. The cubed term below adds some 150 Hz.
    double h = sine(hum.advance(50));
    return 0.6 * hiss + crackle(pop) + 0.03 * (h + 0.5 * h * h * h);
  });
  return {seamless(take, loop), {}};
}

}  // namespace soundgen
