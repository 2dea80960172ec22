#pragma once
// The pointers the GUI answers to in one frame: the mouse (its primary button) and every
// real finger, in GUI coordinates (pixels from the top left). The mouse standing in for a
// touch is not counted twice.
#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/input.h"

namespace hf {

struct GuiPointer {
  std::int64_t id = 0;  // Input::mouse_finger_id for the mouse, else the finger
  Vec2 position{0, 0};  // GUI coordinates
  bool down = false;    // pressed this frame
  bool held = false;
  bool up = false;         // let go this frame
  bool cancelled = false;  // the touch was taken away: a let-go that clicks nothing
};

// Input positions count from the bottom left; the GUI's from the top left.
Vec2 to_gui_point(Vec2 input_position, int screen_height);

std::vector<GuiPointer> gui_pointers(const Input& input);

}  // namespace hf
