#pragma once
// A gentle bob of the view while the body walks on the ground: the eye dips and rises once a
// step by up to `height` metres and sways sideways once a stride (two steps) by up to `sway`,
// both eased in and out with the pace so a stop settles the view instead of snapping it. Off
// until switched on (the game's "Head bob" option).
#include "engine/core/maths.h"

namespace hf {

class HeadBob {
 public:
  bool enabled = false;
  float height = 0.02f;       // metres, at walking pace
  float sway = 0.012f;        // metres, at walking pace
  float step_length = 0.75f;  // metres of ground a step covers
  float walking_pace = 2.2f;  // m/s at which the bob is full

  // The frame's ground distance and time; `grounded` false (a jump, a fall) lets it settle.
  void advance(float distance, float seconds, bool grounded);
  // The view's offset now, in the body's frame: x to the right, y up.
  Vec2 offset() const;

 private:
  float phase_ = 0;   // steps taken, as a fraction grows
  float weight_ = 0;  // 0 standing .. 1 at walking pace and above
};

}  // namespace hf
