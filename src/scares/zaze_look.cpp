/*
 * After the delay, looks up Zaze's component and enables it, skipping a missing object or
 * component.
 */
#include "scares/zaze_look.h"

#include "player/look_at_target.h"

namespace game {

hf::Sequence ZazeLook::watch() {
  co_await hf::wait(10);
  if (Zaze)
    if (auto* look = Zaze->get_component<LookAtTarget>()) look->set_enabled(true);
}

HF_COMPONENT(ZazeLook, "ZazeLook")

}  // namespace game
