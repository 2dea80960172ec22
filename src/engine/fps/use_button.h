#pragma once
// The on-screen USE button's part: `Use` clicks where the view looks, as the use key does
// (bound to the button's onClick in the player prefab).
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class UseButton final : public Component {
 public:
  void Use();
  static void describe(Describe<UseButton>& d) { d.op("Use", &UseButton::Use); }
};

}  // namespace hf
