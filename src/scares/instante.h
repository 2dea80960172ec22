#pragma once
// A raven released at the glowstick: on start a copy of `woron` (a template kept switched off)
// appears, switched on, at `glowstickPlace`,
// unrotated, and half a second later `Alise` is switched off.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

struct Instante : hf::Component {
  hf::Ref<hf::Transform> glowstickPlace;
  hf::Ref<hf::GameObject> woron;  // template: a raven that flies off by itself
  hf::Ref<hf::GameObject> Alise;
  void on_start() override { start_sequence(release()); }
  static void describe(hf::Describe<Instante>& d) {
    d.field("glowstickPlace", &Instante::glowstickPlace);
    d.field("woron", &Instante::woron);
    d.field("Alise", &Instante::Alise);
  }

 private:
  hf::Sequence release();
};

}  // namespace game
