// Monsters, screams, ravens and the heart beating in the player's ears.
#include "recipes.h"

namespace soundgen {

namespace {

// A rough voice: glottal pulses at `pitch_hz(t)` with ragged timing and every other pulse
// stronger (the rattle of a torn throat), plus breath, through a mouth's formants.
Signal rough_voice(double seconds, const std::function<double(double)>& pitch_hz,
                   const std::vector<Mode>& formants, double breath, double rasp, Noise& n) {
  double phase = 0, jitter = 1, strength = 1;
  int count = 0;
  Biquad soften;
  soften.lowpass(3500, 0.7);
  Signal source = render(seconds, [&](double t) {
    phase += pitch_hz(t) * jitter / rate;
    double pulse = 0;
    if (phase >= 1) {
      // Subtracting 1 keeps the fraction of a sample left over, so the pitch does not drift flat.
      // Jitter and strength are redrawn once per pulse and hold for the whole period.
      phase -= 1;
      jitter = n.between(1 - 0.15 * rasp, 1 + 0.15 * rasp);
      // With rasp 1 odd pulses land at 0.6 to 1 and even ones at half that, which adds a rattle an
      // octave below the pitch.
      strength = n.between(1 - 0.4 * rasp, 1) * ((++count % 2) ? 1 : 1 - 0.5 * rasp);
      pulse = strength;
    }
    // Breath joins after the lowpass, so only the clicks of the pulses are softened.
    return soften(pulse * 4) + breath * n.pink();
  });
  return resonate(source, formants);
}

// A voice whose pitch is a sum of clean harmonics (for the higher cries, without aliasing).
Signal harmonic_voice(double seconds, const std::function<double(double)>& pitch_hz, double top_hz,
                      const std::function<double(double)>& roughness, Noise& n) {
  Phase p;
  // Smoothing white noise over 30 ms leaves a slow drift of about 0.01, hence the × 8 below: the
  // pitch typically wanders by some 0.3 percent.
  Smooth wander(0.03);
  return render(seconds, [&](double t) {
    double hz = pitch_hz(t) * (1 + 0.03 * wander(n.white()) * 8);
    double ph = p.advance(hz);
    double v = 0;
    // Stops below `top_hz`: at 500 Hz with a 9000 limit, harmonics 1 to 17 sound. The pitch must
    // stay above zero or this loop would not end.
    for (int k = 1; k * hz < top_hz; ++k) v += sine(std::fmod(k * ph, 1.0)) / k;
    return v * (1 - roughness(t) * (0.5 + 0.5 * sine(std::fmod(ph * 0.5, 1.0))));
  });
}

// The growl a monster makes, from deep chest to snarl.
Signal growl(double seconds, double base_hz, std::uint64_t seed) {
  Noise n(seed);
  Signal s = rough_voice(
      seconds,
      [&](double t) {
        // The two sways add up to at most 18 percent, so a 62 Hz growl stays between about 51 and
        // 73 Hz.
        return base_hz * (1 + 0.12 * std::sin(two_pi * 0.7 * t) + 0.06 * std::sin(two_pi * 1.9 * t + 1));
      },
      {{400, 5, 1.0}, {950, 6, 0.9}, {2300, 8, 0.5}}, 0.25, 1.0, n);
  Phase chest;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = time_of(static_cast<int>(i));
    double tremor = 1 + 0.2 * std::sin(two_pi * 7 * t);
    // The swell scales with length: 0.36 s for a 2.6 s growl, 0.06 s for the 0.45 s snarl in
    // monster_strike. The fade takes the last quarter.
    double env = smoothstep(t, 0, 0.35 * seconds / 2.5) * (1 - smoothstep(t, seconds * 0.75, seconds));
    s[i] = static_cast<float>((s[i] + 0.12 * sine(chest.advance(base_hz / 2))) * env * tremor);
  }
  // Clipped after the envelope, so the loud middle distorts more than the edges.
  soft_clip(s, 3);
  // The clipping rumbles below the voice; keep the snarl in front.
  Biquad thin;
  thin.highpass(90, 0.7);
  return filtered(s, thin);
}

}  // namespace

Take heartbeat() {
  constexpr double loop = 3.2;  // 75 beats a minute, four beats
  Noise n(601);
  Signal s;
  // Beats are 60 / 75 = 0.8 s apart. The last thump starts at 2.4 + 0.28 s and ends at 3.18 s,
  // inside the 3.2 s loop.
  for (int beat = 0; beat < 4; ++beat) {
    double strength = n.between(0.85, 1.0);
    for (auto [at, high_hz, low_hz, decay_s, gain] :
         {std::tuple{0.0, 60.0, 38.0, 0.06, 1.0}, std::tuple{0.28, 70.0, 45.0, 0.045, 0.7}}) {
      // Plain copies: clang 14 lets no lambda capture a structured binding.
      double high = high_hz, low = low_hz, decay = decay_s;
      // A fresh phase and filter for each thump, so its sine starts from zero and nothing rings
      // over from the one before.
      Phase p;
      Biquad thump;
      thump.lowpass(120, 0.7);
      Signal part = render(0.5, [&](double t) {
        double hz = low + (high - low) * std::exp(-t / 0.04);
        return sine(p.advance(hz)) * attack_decay(t, 0.008, decay) +
               0.5 * thump(n.white()) * attack_decay(t, 0.004, decay * 0.7);
      });
      mix_into(s, part, beat * 0.8 + at, strength * gain);
    }
  }
  soft_clip(s, 2);  // overtones, so small speakers carry it too
  return {wrapped(s, loop), {}};
}

Take monster_growl() {
  Signal s = growl(2.6, 62, 602);
  return {reverb(s, 0.5, 0.5, 0.25), {}};
}

Take monster_footstep() {
  Noise n(604);
  // A heavy, dragging tread: a low thud, then the foot scraping on as it is pulled along.
  Biquad thud, scrape;
  thud.lowpass(180, 0.9);
  scrape.bandpass(1400, 0.9);
  Phase p;
  Signal s = render(0.45, [&](double t) {
    // The scrape comes in as the thud dies, is full at 0.12 s and gone by 0.42 s, before the take
    // ends.
    return thud(n.pink()) * 2.2 * attack_decay(t, 0.003, 0.05) +
           0.8 * sine(p.advance(55)) * attack_decay(t, 0.003, 0.06) +
           0.3 * scrape(n.white()) * smoothstep(t, 0.05, 0.12) * (1 - smoothstep(t, 0.2, 0.42));
  });
  return {reverb(s, 0.35, 0.5, 0.2), {}};
}

Take monster_breath() {
  constexpr double loop = 3.0;  // two ragged breaths, in and out
  Noise n(605);
  Signal s;
  for (double at : {0.0, 1.5}) {
    Signal in = rough_voice(0.7, [](double) { return 48.0; }, {{500, 3, 1.0}, {1300, 4, 0.6}}, 1.0, 1.0, n);
    Signal out = rough_voice(0.6, [](double) { return 42.0; }, {{380, 3, 1.0}, {1000, 4, 0.5}}, 1.2, 1.0, n);
    fade(in, 0.25, 0.2);
    fade(out, 0.1, 0.35);
    mix_into(s, in, at, 0.18);
    mix_into(s, out, at + 0.75, 0.22);
  }
  // Reverb comes first, so that its tail past 3 s is folded onto the start and the room carries
  // over the seam.
  return {wrapped(reverb(s, 0.3, 0.6, 0.15), loop), {}};
}

Take monster_strike() {
  Noise n(603);
  Biquad sweep, body, crunch;
  Phase p;
  body.lowpass(600, 0.8);
  crunch.bandpass(1800, 1);
  Signal s = render(0.5, [&](double t) {
    sweep.bandpass(300 + 2200 * smoothstep(t, 0, 0.2), 1.5);
    // The swipe builds up to 0.2 s and is cut dead there, where the blow lands.
    double whoosh = sweep(n.white()) * smoothstep(t, 0, 0.2) * (t < 0.2 ? 1 : 0);
    double hit = t - 0.2;
    // Until the hit, the sine's phase is not advanced, so the impact starts at phase zero and
    // falls from 90 towards 50 Hz.
    double impact = hit < 0 ? 0
                            : sine(p.advance(50 + 40 * std::exp(-hit / 0.03))) * attack_decay(hit, 0.001, 0.09) +
                                  body(n.white()) * attack_decay(hit, 0.001, 0.05) +
                                  0.8 * crunch(n.white()) * attack_decay(hit, 0.0005, 0.03);
    return 0.6 * whoosh + impact;
  });
  soft_clip(s, 2);
  // Added after the clipping, as growl() has clipped it already. It starts 50 ms before the impact
  // and runs past the 0.5 s take, which mix_into extends.
  mix_into(s, growl(0.45, 80, 604), 0.15, 0.5);
  return {reverb(s, 0.4, 0.5, 0.2), {}};
}

Take scream() {
  Noise n(605);
  // Must stay constexpr: the pitch and roughness lambdas below use it without capturing it.
  constexpr double length = 2.2;
  Signal voice = harmonic_voice(
      length,
      [](double t) {
        // Climbs from 500 to 950 Hz in a quarter second, then from 1.2 s sags to 65 percent, about
        // 618 Hz, under a 4 percent vibrato.
        double rise = 500 + 450 * smoothstep(t, 0, 0.25);
        double fall = 1 - 0.35 * smoothstep(t, 1.2, length);
        return rise * fall * (1 + 0.04 * std::sin(two_pi * 5.5 * t));
      },
      9000, [](double t) { return 0.3 + 0.4 * smoothstep(t, 1.4, length); }, n);
  Signal breath = render(length, [&](double) { return 0.25 * n.white(); });
  // Mixed in before the resonances, so breath and voice share one throat.
  mix_into(voice, breath, 0);
  Signal s = resonate(voice, {{850, 6, 1.0}, {1250, 8, 0.8}, {2900, 10, 0.45}, {3500, 12, 0.3}});
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(adsr(time_of(static_cast<int>(i)), 0.08, 1, 1, length - 0.5, 0.5));
  soft_clip(s, 2.5);
  return {reverb(s, 0.55, 0.5, 0.3), {}};
}

Take screamer_sting() {
  Noise n(606);
  constexpr double length = 2.4;
  // A dissonant cluster, a double screech, a burst of noise and a sub drop, all at once.
  const double cluster[] = {110, 116.54, 155.56, 164.81, 233.08, 329.63};
  std::vector<Phase> voices(std::size(cluster));
  Phase car1, mod1, car2, mod2, sub;
  Biquad darken, air;
  air.highpass(1000, 0.7);
  Signal s = render(length, [&](double t) {
    double chord = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      // Neighbouring notes are detuned 0.3 percent in opposite directions; 110 becomes 109.67 Hz.
      // The division by 6 below matches the cluster's size.
      double hz = cluster[i] * (1 + 0.003 * (i % 2 ? 1 : -1));
      chord += bright_saw(voices[i].advance(hz), hz) / 6;
    }
    darken.lowpass(800 + 5200 * std::exp(-t / 0.4), 0.9);
    double body = darken(chord) * attack_decay(t, 0.005, 0.9);
    double index1 = 2 + 4 * std::exp(-t / 0.3);
    // Frequency modulation swings far below zero at first (1700 - 1123 × 6 Hz). Phase copes, since
    // its floor wraps backward steps into 0..1 too.
    double screech = sine(car1.advance(1700 + 1123 * index1 * sine(mod1.advance(1123)))) +
                     0.7 * sine(car2.advance(2300 + 1577 * index1 * sine(mod2.advance(1577))));
    double boom = sine(sub.advance(28 + 27 * std::exp(-t / 0.15))) * attack_decay(t, 0.003, 0.5);
    return body + 0.35 * screech * attack_decay(t, 0.003, 0.5) +
           0.6 * air(n.white()) * attack_decay(t, 0.001, 0.15) + 0.8 * boom;
  });
  soft_clip(s, 2);
  return {reverb(s, 0.7, 0.4, 0.35), {}};
}

Take raven_caw() {
  Noise n(607);
  Signal s;
  for (auto [at, pitch_factor, gain] : {std::tuple{0.0, 1.0, 1.0}, std::tuple{0.42, 0.93, 0.85}}) {
    double pitch = pitch_factor;  // a lambda captures it: no structured binding for clang 14
    constexpr double length = 0.32;
    Signal voice = harmonic_voice(
        length,
        [pitch](double t) {
          // The two ramps must meet at 470 Hz, or the caw would jump in pitch. The second caw
          // scales the whole arch by 0.93, peaking near 437 Hz.
          double hz = t < 0.1 ? ramp(t, 0, 380, 0.1, 470) : ramp(t, 0.1, 470, length, 340);
          return hz * pitch;
        },
        6000, [](double) { return 0.6; }, n);
    Phase rasp;
    for (std::size_t i = 0; i < voice.size(); ++i) {
      double t = time_of(static_cast<int>(i));
      // A 70 Hz flutter moves the voice's gain between 0.2 and 1. The noise escapes the flutter
      // but shares the envelope, whose release ends with the caw at 0.32 s.
      voice[i] = static_cast<float>((voice[i] * (0.6 + 0.4 * sine(rasp.advance(70))) + 0.3 * n.white()) *
                                    adsr(t, 0.015, 1, 1, 0.22, 0.1));
    }
    mix_into(s, resonate(voice, {{1100, 4, 1.0}, {2300, 5, 0.7}, {3300, 6, 0.4}}), at, gain);
  }
  soft_clip(s, 2.5);
  return {reverb(s, 0.5, 0.4, 0.3), {}};
}

Take wing_flaps() {
  Noise n(608);
  Signal s;
  const double at[] = {0, 0.11, 0.23, 0.36, 0.50, 0.66, 0.84};
  for (int k = 0; k < 7; ++k) {
    Biquad whomp, body, feathers;
    whomp.bandpass(350, 1.5);
    body.lowpass(1200, 0.7);
    feathers.highpass(3000, 0.7);
    Signal flap = render(0.2, [&](double t) {
      // One noise sample feeds both filters, so whomp and body move as a single gust; the feathers
      // draw their own.
      double air = n.pink();
      return (1.2 * whomp(air) + body(air)) * attack_decay(t, 0.012, 0.045) +
             0.3 * feathers(n.white()) * attack_decay(t, 0.005, 0.02);
    });
    // The gaps in `at` widen from 0.11 to 0.18 s while the gain drops from 1 to 0.46.
    mix_into(s, flap, at[k] + n.between(0, 0.01), 1.0 - 0.09 * k);  // flying off
  }
  return {reverb(s, 0.3, 0.5, 0.15), {}};
}

}  // namespace soundgen
