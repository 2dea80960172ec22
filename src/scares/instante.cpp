#include "scares/instante.h"

#include "engine/core/engine.h"

namespace game {

hf::Sequence Instante::release() {
  // The template waits switched off in the scene; the released copy is switched on.
  if (woron && glowstickPlace)
    hf::engine().instantiate(*woron, glowstickPlace->position(), hf::Quat(1, 0, 0, 0))->set_active(true);
  co_await hf::wait(0.5);
  if (Alise) Alise->set_active(false);
}

HF_COMPONENT(Instante, "Instante")

}  // namespace game
