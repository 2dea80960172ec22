#include "engine/fps/touch_joystick.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/gui/ui_group.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"

namespace hf {

void TouchJoystick::release() {
  finger_.reset();
  value_ = {0, 0};
}

void TouchJoystick::on_disable() { release(); }

void TouchJoystick::on_frame() {
  // A stick the player cannot see does not steer (a cut-scene, or on-screen controls off).
  if (hidden_by_group(object())) {
    release();
    return;
  }
  const Input& in = input();
  float w = float(in.screen_width()), h = float(in.screen_height());
  Rect pixels{area.x * w, area.y * h, area.width * w, area.height * h};
  const Touch* steering = nullptr;
  for (const Touch& t : in.finger_touches()) {
    // A finger that comes down on an on-screen button presses the button, not the stick.
    if (!finger_ && t.phase == TouchPhase::began && pixels.contains(t.position) &&
        !screen_takes_press(t.position)) {
      finger_ = t.finger_id;
      origin_ = t.position;
    }
    if (finger_ && t.finger_id == *finger_) steering = &t;
  }
  if (!steering || steering->phase == TouchPhase::ended || steering->phase == TouchPhase::cancelled) {
    release();
    return;
  }
  Vec2 v = (steering->position - origin_) / std::max(1.f, radius * h);
  float length = glm::length(v);
  value_ = length > 1 ? v / length : v;
}

}  // namespace hf

HF_COMPONENT(hf::TouchJoystick, "TouchJoystick")
