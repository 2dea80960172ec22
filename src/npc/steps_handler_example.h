#pragma once
// The arena's walking lesson: holding left Shift slows the character motor by 3 m/s in every
// direction and silences its steps; otherwise each frame the body moved, on the ground, with
// its audio source silent, the source plays a footstep. A label says so at the bottom.
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {
class CharacterMotor;
}

namespace game {

struct StepsHandlerExample : hf::Component {
  void on_start() override;
  void on_frame() override;
  void on_gui() override;

 private:
  hf::CharacterMotor* charMot = nullptr;
  float displacement = 0;
  hf::Vec3 lastPos{0, 0, 0};
  float iniBackSpeed = 0, iniForSpeed = 0, iniSideSpeed = 0;
  float slowBackSpeed = 0, slowForSpeed = 0, slowSideSpeed = 0;
};

}  // namespace game
