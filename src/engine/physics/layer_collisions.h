#pragma once
// A scene's own rules for the layer collision matrix: while it is enabled, nothing on a layer
// of `layers` touches, or sets off a volume with, anything on a layer of `ignore`. A trap that
// only the monster's body may spring, and not the sensor volumes it carries:
//   - {type: LayerCollisions, layers: [MonsterTrap], ignore: {except: [Monster]}}
// Disabling it lets those pairs meet again, once no other enabled rule keeps them apart.
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class LayerCollisions final : public Component {
 public:
  LayerMask layers;
  LayerMask ignore;

  void on_enable() override { apply(false); }
  void on_disable() override { apply(true); }

  static void describe(Describe<LayerCollisions>& d) {
    d.field("layers", &LayerCollisions::layers);
    d.field("ignore", &LayerCollisions::ignore);
  }

 private:
  void apply(bool collide);
};

}  // namespace hf
