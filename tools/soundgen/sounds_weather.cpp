// Rain: a steady hiss of drops on grass and roofs with nearer, single drops over it. Loops.
#include "recipes.h"

namespace soundgen {

namespace {

Signal rain_channel(double seconds, std::uint64_t seed) {
  Noise n(seed);
  Biquad hiss, body, drop_tone;
  hiss.bandpass(4500, 0.6);
  body.lowpass(900, 0.7);
  double drop = 0;
  int i = 0;
  return render(seconds, [&](double) {
    // A near drop every 40 ms or so, each a short tick at its own pitch.
    if (n.uniform() < 1.0 / samples_in(0.04)) {
      drop = 0.4 + 0.6 * n.uniform();
      drop_tone.bandpass(1800 + 2500 * n.uniform(), 6);
    }
    drop *= 0.9985;
    if (i++ % 64 == 0) body.lowpass(800 + 200 * n.uniform(), 0.7);
    return 0.55 * hiss(n.white()) + 0.35 * body(n.pink()) + 0.5 * drop * drop_tone(n.white());
  });
}

}  // namespace

Take rain() {
  constexpr double loop = 10;
  return {seamless(rain_channel(loop + 2, 901), loop), seamless(rain_channel(loop + 2, 911), loop)};
}

}  // namespace soundgen
