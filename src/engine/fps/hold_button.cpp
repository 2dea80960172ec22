/*
 * Answers from two sources in turn: the UI button on the same object, then the press remembered
 * from pointer events, which counts only while a collider, if there is one, is enabled.
 */
#include "engine/fps/hold_button.h"

#include "engine/core/game_object.h"
#include "engine/gui/ui_button.h"
#include "engine/physics/collider.h"

namespace hf {

bool HoldButton::held() const {
  if (!is_active_and_enabled()) return false;
  if (const UIButton* b = get_component<UIButton>(); b && b->enabled() && b->interactable && b->held())
    return true;
  const Collider* c = get_component<Collider>();
  return pressed_ && (!c || c->enabled());
}

}  // namespace hf

HF_COMPONENT(hf::HoldButton, "HoldButton")
