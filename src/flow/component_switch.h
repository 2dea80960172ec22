#pragma once
// Switching the cameras (and other components) a component was given on and off, without
// touching their objects. An empty reference is passed over.
#include "engine/core/ref.h"

namespace game {

template <class C>
void set_component_enabled(const hf::Ref<C>& component, bool enabled) {
  if (component) component->set_enabled(enabled);
}

}  // namespace game
