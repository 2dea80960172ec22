#include "settings/fps_display.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"

namespace game {

void FPSDisplay::on_frame() {
  deltaTime += (static_cast<float>(hf::delta_time()) - deltaTime) * 0.1f;
}

std::string FPSDisplay::counter_text() const {
  return hf::format_fixed(deltaTime * 1000.0, 1) + " ms (" + hf::format_rounded(1.0 / deltaTime) +
         " fps)";
}

void FPSDisplay::on_gui() {
  int w = hf::gui::screen_width();
  int h = hf::gui::screen_height();
  hf::GuiStyle style;
  style.alignment = hf::Alignment::upper_left;
  style.font_size = h * 5 / 100;
  style.text_color = hf::Color(10, 10, 10.5f, 10);  // over-bright: clamped to white when drawn
  hf::gui::label(hf::Rect{0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)},
                 counter_text(), style);
}

HF_COMPONENT(FPSDisplay, "FPSDisplay")

}  // namespace game
