#pragma once
// Reduced flashing, for players sensitive to flashes: the image effects that flash (the TV
// noise's snow and rolling bar, the film's flicker and scratches) play at a quarter of their
// strength while it is on.
namespace hf {

inline constexpr float reduced_flashing_scale = 0.25f;

bool flashing_reduced();
void set_flashing_reduced(bool reduced);
// 1, or reduced_flashing_scale while flashing is reduced.
float flashing_scale();

}  // namespace hf
