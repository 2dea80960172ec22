#pragma once
// Mouse and touch look for the player's body: turning left and right turns the body, looking
// up and down pitches the view (the camera carrier, which need not be under the body), within
// the pitch limits. On a phone a finger dragged over `touch_area` (the right half of the
// screen by default) looks; real fingers only, so the mouse standing in for a touch on the
// desktop does not look twice, and not a finger that presses an on-screen button. The two
// sensitivities are what the options menu sets.
#include <cstdint>
#include <set>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/fps/look_sensitivity.h"

namespace hf {

class FirstPersonLook final : public Component, public LookSensitivity {
 public:
  // Degrees turned per unit of the "Mouse X"/"Mouse Y" axes at sensitivity 1.
  static constexpr float mouse_degrees_per_unit = 4;
  // Degrees turned by a drag across the whole screen width at sensitivity 1.
  static constexpr float touch_degrees_per_screen_width = 400;

  Ref<Transform> view;
  float horizontal = 0.43f;
  float vertical = 0.33f;
  float min_pitch = -80;  // degrees; negative looks up
  float max_pitch = 80;
  Rect touch_area{0.5f, 0, 0.5f, 1};  // fractions of the screen, from the bottom left
  bool mouse_look = true;
  bool invert_y = false;  // the mouse pushed away looks down
  float sensitivity_scale = 1;  // times both sensitivities: the fine setting over the presets
  // Degrees a second of a gamepad's right stick held fully over (its own sensitivity).
  float pad_degrees_per_second = 150;

  float horizontal_sensitivity() const override { return horizontal; }
  float vertical_sensitivity() const override { return vertical; }
  void set_look_sensitivity(float h, float v) override {
    horizontal = h;
    vertical = v;
  }

  // A frozen look ignores the mouse and fingers but keeps the view on the body's heading.
  void set_frozen(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }
  float pitch() const { return pitch_; }

  void on_start() override;
  void on_frame() override;
  static void describe(Describe<FirstPersonLook>& d);

 private:
  // The turn asked for this frame, in degrees: x yaw (right), y pitch (down).
  Vec2 turn_this_frame();
  Vec2 touch_drag();

  float pitch_ = 0;
  bool frozen_ = false;
  std::set<std::int64_t> look_fingers_;
};

}  // namespace hf
