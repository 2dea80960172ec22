#pragma once
// Sets its own object's active flag on its first frame; with the default false, an object
// that designers keep visible in the editor hides itself as the scene starts.
#include "engine/core/registry.h"

namespace game {

struct setActiveOnAwake : hf::Component {
  bool active = false;
  void on_start() override;
  static void describe(hf::Describe<setActiveOnAwake>& d) { d.field("active", &setActiveOnAwake::active); }
};

}  // namespace game
