#pragma once
// The good ending's last moment in level 11: the level's sound gives way to the ending's, the
// picture breaks into tape noise, and the final screen comes out of a slow dark.
// Sequences Up, then Load.
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct TheEndL11 : hf::Component {
  hf::Ref<hf::GameObject> Player;  // kept for the scene's wiring; the ending leaves them be
  hf::Ref<hf::GameObject> Hud;
  hf::Ref<hf::Camera> Camera1;     // whose VHS noise is switched on
  hf::Ref<hf::GameObject> SHUM;
  hf::Ref<hf::GameObject> GlobalSaund;
  hf::Ref<hf::GameObject> ENDSaund;
  hf::Ref<hf::GameObject> Pause;

  void on_start() override;
  hf::Sequence Up();
  hf::Sequence Load();

  static void describe(hf::Describe<TheEndL11>& d) {
    d.field("Player", &TheEndL11::Player);
    d.field("Hud", &TheEndL11::Hud);
    d.field("Camera1", &TheEndL11::Camera1);
    d.field("SHUM", &TheEndL11::SHUM);
    d.field("GlobalSaund", &TheEndL11::GlobalSaund);
    d.field("ENDSaund", &TheEndL11::ENDSaund);
    d.field("Pause", &TheEndL11::Pause);
  }
};

}  // namespace game
