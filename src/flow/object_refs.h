#pragma once
// Switching and removing the scene objects a component was given. A reference the scene
// left empty (or whose object is gone) is passed over, so a half-wired scene does less but
// never crashes.
#include "engine/core/engine.h"

namespace game {

inline void set_active(const hf::Ref<hf::GameObject>& object, bool active) {
  if (object) object->set_active(active);
}

inline void destroy(const hf::Ref<hf::GameObject>& object) {
  if (object) hf::destroy(*object);
}

}  // namespace game
