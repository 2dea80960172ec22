#pragma once
// The brightness setting: a gamma applied as the last pass of the 3D picture (the GUI drawn
// over it keeps its colours). Above 1 lifts the shadows; 1 leaves the picture as it is.
namespace hf {

inline constexpr float min_display_gamma = 0.5f;
inline constexpr float max_display_gamma = 2.0f;

float display_gamma();
void set_display_gamma(float gamma);  // clamped to the bounds above

}  // namespace hf
