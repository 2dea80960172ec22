#pragma once
// The arena HUD's health: the player's PlayerHealth as a whole number on a label, written
// only when it changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gui/ui_label.h"
#include "npc/player_health.h"

namespace game {

struct HealthReadout : hf::Component {
  hf::Ref<PlayerHealth> health;
  hf::Ref<hf::UILabel> label;

  void on_frame() override;
  static void describe(hf::Describe<HealthReadout>& d) {
    d.field("health", &HealthReadout::health);
    d.field("label", &HealthReadout::label);
  }

 private:
  int shown_ = -1;
};

}  // namespace game
