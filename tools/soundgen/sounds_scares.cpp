// The scripted scares: the dolls' voices and toys, a dog, a silk thread, a screamer's shriek,
// a door slammed by Ruro, a raven's single cry and the apparitions that burn away.
#include <utility>

#include "recipes.h"

namespace soundgen {

namespace {

struct Syllable {
  double at, length, pitch;  // seconds, seconds, times the voice's base pitch
};

// A small voice: clean harmonics under a mouth's formants, spoken in syllables, each rising in
// and dying away, with a little roughness for the older or sicker ones.
Signal voice(const std::vector<Syllable>& syllables, double base_hz, const std::vector<Mode>& formants,
             double breath, std::uint64_t seed) {
  Noise n(seed);
  Signal s;
  for (const Syllable& y : syllables) {
    Phase p;
    Smooth wander(0.04);
    double length = y.length;
    Signal one = render(length, [&](double t) {
      double hz = base_hz * y.pitch * (1 + 0.05 * std::sin(two_pi * 6 * t)) * (1 + 0.2 * wander(n.white()));
      double ph = p.advance(hz);
      double v = 0;
      if (base_hz >= 20)  // below that, breath alone: a whisper
        for (int k = 1; k * hz < 7000; ++k) v += sine(std::fmod(k * ph, 1.0)) / k;
      return (v + breath * n.white()) * adsr(t, 0.02, 1, 1, length * 0.6, length * 0.4);
    });
    mix_into(s, one, y.at);
  }
  Signal shaped = resonate(s, formants);
  soft_clip(shaped, 2);
  return shaped;
}

// Laughter: `count` bursts that fall in pitch and loudness, `gap` apart.
std::vector<Syllable> laughter(int count, double gap, double length, double fall) {
  std::vector<Syllable> out;
  for (int k = 0; k < count; ++k) out.push_back({k * gap, length, 1 - fall * k / count});
  return out;
}

const std::vector<Mode> child_mouth = {{900, 5, 1.0}, {1800, 7, 0.7}, {3200, 9, 0.3}};
const std::vector<Mode> girl_mouth = {{800, 5, 1.0}, {1500, 6, 0.8}, {2900, 8, 0.4}};
const std::vector<Mode> wooden_mouth = {{600, 4, 1.0}, {1100, 6, 0.6}, {2400, 8, 0.3}};
const std::vector<Mode> monkey_mouth = {{1200, 4, 1.0}, {2600, 6, 0.6}};

// A struck or plucked metal body: noise through rings that die away at `decay`.
Signal metal(double seconds, const std::vector<Mode>& modes, double decay, std::uint64_t seed) {
  Noise n(seed);
  Signal hit = render(seconds, [&](double t) { return n.white() * attack_decay(t, 0.001, decay); });
  return resonate(hit, modes);
}

// Wood under strain: a slow train of pulses through the planks' resonances.
Signal creak(double seconds, double from_hz, double to_hz, std::uint64_t seed) {
  Noise n(seed);
  double phase = 0;
  Signal pulses = render(seconds, [&](double t) {
    phase += ramp(t, 0, from_hz, seconds, to_hz) * n.between(0.8, 1.2) / rate;
    if (phase < 1) return 0.0;
    phase -= 1;
    return n.between(0.5, 1.0) * smoothstep(t, 0, 0.1) * (1 - smoothstep(t, seconds - 0.2, seconds));
  });
  return resonate(pulses, {{320, 12, 1.0}, {780, 15, 0.7}, {1450, 18, 0.4}});
}

Take mono(Signal s, double room, double wet) { return {reverb(s, room, 0.5, wet), {}}; }

}  // namespace

Take doll_giggle() {
  return mono(voice({{0, 0.12, 1.3}, {0.14, 0.12, 1.4}, {0.28, 0.12, 1.3}, {0.42, 0.16, 1.2}}, 420,
                    child_mouth, 0.15, 901),
              0.3, 0.25);
}

Take doll_cry() {
  return mono(voice({{0, 0.45, 1.1}, {0.5, 0.55, 0.95}}, 380, child_mouth, 0.25, 902), 0.4, 0.3);
}

Take music_box() {
  // A music box's tune, slightly out of tune and slowing as the spring runs down.
  const std::pair<double, double> tune[] = {{0, 1047}, {0.22, 1319}, {0.44, 1175}, {0.66, 1568},
                                            {0.95, 1397}, {1.2, 1175}, {1.45, 1047}, {1.75, 988}};
  Signal s;
  int k = 0;
  for (auto [at, hz] : tune) {
    double pitch = hz * (1 + 0.006 * ((k++ % 3) - 1));
    Phase p, q;
    Signal tine = render(0.5, [&](double t) {
      return (sine(p.advance(pitch)) + 0.3 * sine(q.advance(pitch * 3.01))) * attack_decay(t, 0.002, 0.12);
    });
    mix_into(s, tine, at, 0.6);
  }
  return mono(s, 0.2, 0.2);
}

Take spring_boing() {
  Phase p;
  Signal s = render(0.22, [&](double t) {
    double hz = 180 * (1 + 0.4 * std::sin(two_pi * 30 * t) * std::exp(-t * 12));
    return sine(p.advance(hz)) * attack_decay(t, 0.002, 0.07);
  });
  return mono(s, 0.1, 0.1);
}

Take jack_cackle() { return mono(voice(laughter(6, 0.14, 0.11, 0.4), 300, wooden_mouth, 0.3, 903), 0.3, 0.25); }

Take jack_taunt() {
  return mono(voice({{0, 0.3, 1.0}, {0.34, 0.45, 1.35}}, 260, wooden_mouth, 0.2, 904), 0.3, 0.25);
}

Take box_lid() {
  Signal s = metal(0.3, {{140, 6, 1.0}, {310, 8, 0.6}, {720, 10, 0.3}}, 0.05, 905);
  soft_clip(s, 2);
  return mono(s, 0.2, 0.15);
}

Take swing_creak() { return mono(creak(0.9, 30, 55, 906), 0.3, 0.2); }

Take girl_laugh() { return mono(voice(laughter(8, 0.17, 0.13, 0.3), 360, girl_mouth, 0.2, 907), 0.4, 0.3); }

Take girl_laugh_long() {
  return mono(voice(laughter(13, 0.17, 0.14, 0.5), 340, girl_mouth, 0.25, 908), 0.5, 0.35);
}

Take girl_whisper() {
  // Breath alone through the mouth: "play with me".
  return mono(voice({{0, 0.25, 1}, {0.3, 0.2, 1}, {0.55, 0.25, 1}, {0.85, 0.3, 1}}, 1, girl_mouth, 1.5, 909),
              0.4, 0.3);
}

Take cymbals() {
  Signal s = metal(0.45, {{2900, 3, 1.0}, {4400, 4, 0.8}, {6100, 5, 0.6}, {7900, 6, 0.4}}, 0.12, 910);
  return mono(s, 0.2, 0.15);
}

Take monkey_screech() {
  return mono(voice({{0, 0.35, 1.0}, {0.3, 0.55, 1.25}}, 700, monkey_mouth, 0.35, 911), 0.3, 0.25);
}

Take monkey_chatter() { return mono(voice(laughter(9, 0.09, 0.07, 0.2), 650, monkey_mouth, 0.3, 912), 0.3, 0.25); }

Take dummy_hello() {
  Signal s = voice({{0, 0.35, 1.1}, {0.4, 0.6, 0.85}}, 140, wooden_mouth, 0.15, 913);
  // The jaw clacks at each syllable.
  mix_into(s, metal(0.05, {{1800, 8, 1.0}}, 0.01, 914), 0.0, 0.4);
  mix_into(s, metal(0.05, {{1800, 8, 1.0}}, 0.01, 915), 0.4, 0.4);
  return mono(s, 0.35, 0.3);
}

Take dummy_laugh() { return mono(voice(laughter(7, 0.2, 0.15, 0.35), 150, wooden_mouth, 0.2, 916), 0.4, 0.3); }

Take dummy_rise() { return mono(creak(1.0, 25, 70, 917), 0.3, 0.2); }

Take dummy_whisper() {
  return mono(voice({{0, 0.3, 1}, {0.35, 0.3, 1}, {0.7, 0.5, 1}}, 1, wooden_mouth, 1.5, 918), 0.45, 0.35);
}

Take dog_bark() {
  Signal s;
  for (double at : {0.0, 0.35}) {
    Signal one = voice({{0, 0.16, 1.0}}, 330, {{700, 3, 1.0}, {1600, 5, 0.6}}, 0.8, 920 + static_cast<int>(at * 10));
    mix_into(s, one, at);
  }
  soft_clip(s, 3);
  return mono(s, 0.35, 0.25);
}

Take silk_thread() {
  // A thin fibre paying out: a high, fluttering hiss.
  Noise n(922);
  Biquad thin;
  thin.bandpass(5200, 6);
  Signal s = render(1.2, [&](double t) {
    double flutter = 0.6 + 0.4 * std::sin(two_pi * 23 * t);
    return thin(n.white()) * flutter * smoothstep(t, 0, 0.1) * (1 - smoothstep(t, 0.9, 1.2)) * 3;
  });
  return mono(s, 0.1, 0.1);
}

Take screamer_shriek() {
  Signal s = voice({{0, 0.9, 1.0}, {0.2, 0.8, 1.5}}, 620, {{1100, 3, 1.0}, {2500, 4, 0.8}, {3900, 5, 0.5}}, 0.6, 923);
  soft_clip(s, 4);
  return mono(s, 0.5, 0.35);
}

Take door_slam_ruro() {
  // Flung shut from the other side: a crack of wood, the frame ringing, the house shaking.
  Signal s = metal(0.9, {{90, 5, 1.0}, {180, 6, 0.8}, {410, 9, 0.5}, {1300, 12, 0.3}}, 0.18, 924);
  mix_into(s, creak(0.5, 60, 20, 925), 0.1, 0.4);
  soft_clip(s, 3);
  return mono(s, 0.7, 0.4);
}

Take raven_cry() {
  return mono(voice({{0, 0.5, 1.0}}, 420, {{1100, 4, 1.0}, {2300, 5, 0.7}, {3300, 6, 0.4}}, 0.5, 926), 0.5, 0.35);
}

Take ghost_moan() {
  // A hollow moan that wavers up and sinks away, breathed through a slack, wide-open mouth.
  constexpr double loop = 4;
  const std::vector<Mode> hollow_mouth = {{420, 3, 1.0}, {820, 4, 0.6}, {2300, 6, 0.15}};
  Signal s = voice({{0, 1.8, 1.0}, {1.5, 1.9, 0.8}, {3.0, 1.7, 1.12}}, 170, hollow_mouth, 1.2, 927);
  return {seamless(reverb(s, 0.6, 0.5, 0.4), loop), {}};
}

Take ghost_burn() {
  // An apparition burning away: a rush of air, embers crackling, and a whispered sigh under them.
  Noise n(928);
  Biquad air;
  air.bandpass(1800, 0.8);
  Signal s = render(2.4, [&](double t) {
    double rush = air(n.white()) * adsr(t, 0.25, 0.3, 0.7, 1.6, 0.7);
    double ember = n.uniform() < 50.0 / rate ? n.between(-1.5, 1.5) * attack_decay(t, 0.01, 1.2) : 0;
    return 0.5 * rush + ember;
  });
  mix_into(s, voice({{0, 1.4, 1.0}}, 0, girl_mouth, 1.0, 929), 0.15, 0.6);
  soft_clip(s, 2);
  return mono(s, 0.5, 0.35);
}

}  // namespace soundgen

