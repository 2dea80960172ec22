#include "world/fade_in_out.h"

#include <algorithm>

#include "engine/core/time.h"

namespace game {

void FadeInOut::darken(float speed) {
  fadeDir = +1;
  fadeSpeed = speed;
}

void FadeInOut::clear(float speed) {
  fadeDir = -1;
  fadeSpeed = speed;
}

void FadeInOut::advance(double seconds) {
  alpha = std::clamp(alpha + static_cast<float>(fadeDir * fadeSpeed * seconds), 0.0f, 1.0f);
}

// Whatever the previous scene left, a scene with a fade starts black and clears at the
// speed last set.
void FadeInOut::on_start() {
  alpha = 1;
  fadeIn();
}

void FadeInOut::on_gui() { advance(hf::delta_time()); }

void FadeInOut::describe(hf::Describe<FadeInOut>& d) {
  d.field("drawDepth", &FadeInOut::drawDepth);
  d.op("fadeIn", &FadeInOut::fadeIn);
  d.op("fadeOut", &FadeInOut::fadeOut);
}

HF_COMPONENT(FadeInOut, "FadeInOut")

}  // namespace game
