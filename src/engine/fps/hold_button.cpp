#include "engine/fps/hold_button.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace hf {

bool HoldButton::held() const {
  const Collider* c = get_component<Collider>();
  return pressed_ && is_active_and_enabled() && (!c || c->enabled());
}

}  // namespace hf

HF_COMPONENT(hf::HoldButton, "HoldButton")
