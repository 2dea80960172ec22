#include "world/fade_in_out.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/gui/gui.h"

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

// Our GUI pass runs once a frame, so the opacity moves once a frame.
void FadeInOut::on_gui() {
  advance(hf::delta_time());
  hf::Color tint = hf::gui::color();
  tint.a = alpha;
  hf::gui::set_color(tint);
  hf::gui::set_depth(drawDepth);
  hf::gui::draw_texture(
      {0, 0, static_cast<float>(hf::gui::screen_width()), static_cast<float>(hf::gui::screen_height())},
      fadeOutTexture.asset);
}

void FadeInOut::describe(hf::Describe<FadeInOut>& d) {
  d.field("fadeOutTexture", &FadeInOut::fadeOutTexture);
  d.field("drawDepth", &FadeInOut::drawDepth);
  d.op("fadeIn", &FadeInOut::fadeIn);
  d.op("fadeOut", &FadeInOut::fadeOut);
}

HF_COMPONENT(FadeInOut, "FadeInOut")

}  // namespace game
