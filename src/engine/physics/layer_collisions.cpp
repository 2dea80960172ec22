#include "engine/physics/layer_collisions.h"

#include "engine/physics/physics.h"

namespace hf {

void LayerCollisions::apply(bool collide) {
  for (int a = 0; a < 32; ++a)
    if (layers.has(a))
      for (int b = 0; b < 32; ++b)
        if (ignore.has(b)) set_layers_collide(a, b, collide);
}

HF_COMPONENT(LayerCollisions, "LayerCollisions")

}  // namespace hf
