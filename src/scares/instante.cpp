#include "scares/instante.h"

#include "engine/core/engine.h"

namespace game {

hf::Sequence Instante::release() {
  if (woron && glowstickPlace) hf::engine().instantiate(*woron, glowstickPlace->position(), hf::Quat(1, 0, 0, 0));
  co_await hf::wait(0.5);
  if (Alise) Alise->set_active(false);
}

HF_COMPONENT(Instante, "Instante")

}  // namespace game
