#pragma once
// A blur zone: while the player is inside, the view goes soft and the heart beats.
#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace game {

struct TriggerEffect : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera;  // with the blur effect
  hf::Ref<hf::GameObject> Serdce;

  bool inside() const { return triggerEnter; }
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<TriggerEffect>& d) {
    d.field("PlayerCamera", &TriggerEffect::PlayerCamera);
    d.field("Serdce", &TriggerEffect::Serdce);
  }

 private:
  void set(bool on);
  bool triggerEnter = false;
};

}  // namespace game
