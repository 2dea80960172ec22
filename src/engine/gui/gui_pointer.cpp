/*
 * Turns the mouse and the finger touches into one list of the same shape, with y flipped; the
 * mouse comes first and is listed even when no button is pressed.
 */
#include "engine/gui/gui_pointer.h"

namespace hf {

Vec2 to_gui_point(Vec2 input_position, int screen_height) {
  // On a screen 1080 high, y 1000 from the bottom becomes 80 from the top.
  return {input_position.x, float(screen_height) - input_position.y};
}

std::vector<GuiPointer> gui_pointers(const Input& input) {
  std::vector<GuiPointer> out;
  int h = input.screen_height();
  out.push_back({Input::mouse_finger_id, to_gui_point(input.pointer_position(), h),
                 input.mouse_button_down(0), input.mouse_button_held(0), input.mouse_button_up(0),
                 false});
  for (const Touch& t : input.finger_touches()) {
    // A cancelled touch also counts as up, so whatever it pressed is let go.
    bool ended = t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled;
    out.push_back({t.finger_id, to_gui_point(t.position, h), t.phase == TouchPhase::began,
                   !ended, ended, t.phase == TouchPhase::cancelled});
  }
  return out;
}

}  // namespace hf
