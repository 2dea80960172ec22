#pragma once
// For test rooms: while the primary pointer button is held, a spider (`ObjectToCreate`) appears
// every frame wherever the main camera's ray through the pointer meets a collider. No cap.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

struct CreateSpidersOnKlick : hf::Component {
  hf::Ref<hf::Transform> player;  // not read
  hf::Ref<hf::GameObject> ObjectToCreate;

  void on_frame() override;
  static void describe(hf::Describe<CreateSpidersOnKlick>& d) {
    d.field("player", &CreateSpidersOnKlick::player);
    d.field("ObjectToCreate", &CreateSpidersOnKlick::ObjectToCreate);
  }
};

}  // namespace game
