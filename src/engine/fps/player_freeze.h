#pragma once
// Locks or unlocks the player's movement and look each time its object is switched on, so a
// cut-scene or a puzzle holds the player still by activating one object and lets go by
// activating another.
//   FreezePlayer    the player stops walking and looking (gravity still acts)
//   UnfreezePlayer  the player walks and looks again
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class PlayerFreeze final : public Component {
 public:
  // The player's body; when empty, the object of the first first-person controller.
  Ref<GameObject> player;

  void on_enable() override;
  static void describe(Describe<PlayerFreeze>& d) { d.field("player", &PlayerFreeze::player); }
};

}  // namespace hf
