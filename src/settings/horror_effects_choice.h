#pragma once
// The two halves of the options screen's horror-effects toggle, `ONHorrorP` and `OFFHorrorP`:
// each stores its choice ("CameraHoror" 1 or 0) the first time its object is shown in a
// scene. The camcorder reads the choice when it next starts recording.
#include "engine/core/registry.h"

namespace game {

struct HorrorEffectsChoice : hf::Component {
  void on_start() override;
};

}  // namespace game
