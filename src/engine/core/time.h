#pragma once
// Game time. Headless runs advance by a fixed frame time, so every run is repeatable.
namespace hf {

struct Time {
  double delta = 1.0 / 60.0;  // this frame's length (the step's inside physics steps)
  double frame_delta = 1.0 / 60.0;
  double now = 0;             // time since start of the run
  double fixed_step = 0.02;
  double time_scale = 1;      // read only: nothing in the game changes it
  double max_delta = 1.0 / 3.0;  // a stall never counts for more than this
  int max_steps_per_frame = 8;
  long frame = 0;
  bool in_physics_step = false;
};

double delta_time();
double now();
double fixed_step();
long frame_count();

}  // namespace hf
