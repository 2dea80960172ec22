#pragma once
// Short fades placed on their own objects, each acting as it starts: AmnesiaESY darkens the
// screen fast for a second and clears it again, CameraOFF darkens it, and CestCamera marks a
// scene's camera rig and does nothing.
#include "engine/core/registry.h"

namespace game {

struct AmnesiaESY : hf::Component {
  void on_start() override { start_sequence(blink()); }

 private:
  hf::Sequence blink();
};

struct CameraOFF : hf::Component {
  void on_start() override;
};

struct CestCamera : hf::Component {};

}  // namespace game
