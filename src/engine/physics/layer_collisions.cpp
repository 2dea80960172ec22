#include "engine/physics/layer_collisions.h"

#include <map>
#include <tuple>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace hf {

namespace {
// How many enabled rules keep each pair of layers apart, per physics world: the pair meets
// again only when the last of them is disabled (every monster carries one).
std::map<std::tuple<const PhysicsSystem*, int, int>, int>& holds() {
  static std::map<std::tuple<const PhysicsSystem*, int, int>, int> count;
  return count;
}
}  // namespace

void LayerCollisions::apply(bool collide) {
  PhysicsSystem& physics = PhysicsSystem::current();
  for (int a = 0; a < 32; ++a)
    if (layers.has(a))
      for (int b = 0; b < 32; ++b)
        if (ignore.has(b)) {
          auto key = std::make_tuple(&physics, std::min(a, b), std::max(a, b));
          int& held = holds()[key];
          if (!collide && held++ == 0) physics.set_layers_collide(a, b, false);
          if (collide && --held == 0) {
            physics.set_layers_collide(a, b, true);
            holds().erase(key);
          }
        }
}

HF_COMPONENT(LayerCollisions, "LayerCollisions")

}  // namespace hf
