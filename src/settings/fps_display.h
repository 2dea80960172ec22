#pragma once
// A frame-time counter in the top left corner: the frame time smoothed over recent frames,
// in milliseconds and frames per second.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct FPSDisplay : hf::Component {
  float deltaTime = 0;  // smoothed frame time, seconds

  void on_frame() override;
  void on_gui() override;

  // "20.0 ms (50 fps)" for a smoothed frame time of 0.02 s.
  std::string counter_text() const;
};

}  // namespace game
