/*
 * Adds up one turn a frame from the mouse, the gamepad's right stick and dragging fingers, then
 * yaws the body about the world's up axis and pitches the view on top of it. The pitch is kept as
 * a number of its own and the view's rotation is rebuilt from it each frame, so the limits hold
 * and the view follows the body however it was turned.
 */
#include "engine/fps/first_person_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"

namespace hf {

void FirstPersonLook::describe(Describe<FirstPersonLook>& d) {
  d.field("view", &FirstPersonLook::view);
  d.field("horizontal_sensitivity", &FirstPersonLook::horizontal);
  d.field("vertical_sensitivity", &FirstPersonLook::vertical);
  d.field("min_pitch", &FirstPersonLook::min_pitch);
  d.field("max_pitch", &FirstPersonLook::max_pitch);
  d.field("touch_area", &FirstPersonLook::touch_area);
  d.field("mouse_look", &FirstPersonLook::mouse_look);
  d.field("invert_y", &FirstPersonLook::invert_y);
  d.field("sensitivity_scale", &FirstPersonLook::sensitivity_scale).min(0);
  d.field("pad_degrees_per_second", &FirstPersonLook::pad_degrees_per_second).min(0);
}

void FirstPersonLook::on_start() {
  if (!view) return;
  // Keep the pitch the scene gave the view, as seen from the body.
  Quat local = glm::inverse(transform().rotation()) * view->rotation();
  float x = euler_angles(local).x;
  // Angles above 180 become negative before the clamp: 350 is -10, a look slightly up, while
  // clamping 350 itself would give 80, far down.
  pitch_ = std::clamp(x > 180 ? x - 360 : x, min_pitch, max_pitch);
}

void FirstPersonLook::on_frame() {
  Vec2 turn = frozen_ ? Vec2{0, 0} : turn_this_frame();
  if (turn.x != 0) transform().rotate(Vec3{0, 1, 0}, turn.x, Space::world);
  pitch_ = std::clamp(pitch_ + turn.y, min_pitch, max_pitch);
  if (view) view->set_rotation(transform().rotation() * euler(pitch_, 0, 0));
}

Vec2 FirstPersonLook::turn_this_frame() {
  Vec2 turn{0, 0};
  const Input& in = input();
  if (mouse_look) {
    turn.x += in.axis("Mouse X") * horizontal * sensitivity_scale * mouse_degrees_per_unit;
    float up = invert_y ? -1.f : 1.f;  // mouse up looks up, unless inverted
    turn.y -= up * in.axis("Mouse Y") * vertical * sensitivity_scale * mouse_degrees_per_unit;
  }
  // The gamepad's right stick turns at a speed, past its dead zone.
  auto stick = [&](const char* axis) {
    float v = in.pad_axis(axis);
    return std::abs(v) > Input::pad_dead_zone ? v : 0.f;
  };
  // The stick gives a speed, so it needs the frame's time, which the mouse and drag movements do
  // not: at 150 a full push turns 2.5 degrees in 1/60 s.
  float pad = pad_degrees_per_second * float(delta_time());
  turn.x += stick("rightx") * pad;
  turn.y += (invert_y ? -1.f : 1.f) * stick("righty") * pad;
  Vec2 drag = touch_drag();
  // On a screen 2000 pixels wide this is 0.2 degrees a pixel, so at the default 0.43 a sideways
  // drag of 100 pixels turns 8.6 degrees.
  float degrees_per_pixel = touch_degrees_per_screen_width / float(std::max(1, in.screen_width()));
  turn.x += drag.x * horizontal * degrees_per_pixel;
  turn.y -= drag.y * vertical * degrees_per_pixel;
  return turn;
}

// The movement of the fingers that came down on the look area, this frame.
Vec2 FirstPersonLook::touch_drag() {
  const Input& in = input();
  Rect area{touch_area.x * in.screen_width(), touch_area.y * in.screen_height(),
            touch_area.width * in.screen_width(), touch_area.height * in.screen_height()};
  Vec2 drag{0, 0};
  std::set<std::int64_t> still_down;
  for (const Touch& t : in.finger_touches()) {
    // Only the place where a finger came down matters; it may leave the area later and still look.
    if (t.phase == TouchPhase::began && area.contains(t.position) && !screen_takes_press(t.position))
      look_fingers_.insert(t.finger_id);
    if (!look_fingers_.contains(t.finger_id)) continue;
    if (t.phase == TouchPhase::cancelled) continue;
    drag += t.delta;
    if (t.phase != TouchPhase::ended) still_down.insert(t.finger_id);
  }
  // Rebuilt from this frame's touches, so a finger that ended, was cancelled or is no longer
  // reported is forgotten; the last movement of an ended one has still been added.
  look_fingers_ = std::move(still_down);
  return drag;
}

}  // namespace hf

HF_COMPONENT(hf::FirstPersonLook, "FirstPersonLook")
