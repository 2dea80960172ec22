#pragma once
// Zaze turns to watch: 10 s after start its face-the-player component is switched on.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct ZazeLook : hf::Component {
  hf::Ref<hf::GameObject> Zaze;  // with a LookAtTarget, switched off
  void on_start() override { start_sequence(watch()); }
  static void describe(hf::Describe<ZazeLook>& d) { d.field("Zaze", &ZazeLook::Zaze); }

 private:
  hf::Sequence watch();
};

}  // namespace game
