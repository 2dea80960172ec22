#pragma once
// Ruro flashes up before the player: on start, the film noise on `PlayerCamera` and Ruro
// (`RuroOBJ`) on; 2 s later the screen darkens; 1 s later Ruro is gone; half a second later
// AttackRuro clears the screen and the noise, while AttackRuro7 stops the noise and switches
// `NextLevel` on, leaving the screen dark.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct AttackRuro : hf::Component {
  hf::Ref<hf::GameObject> PlayerCamera;  // carries the film grain
  hf::Ref<hf::GameObject> RuroOBJ;

  void on_start() override;
  static void describe(hf::Describe<AttackRuro>& d) {
    d.field("PlayerCamera", &AttackRuro::PlayerCamera);
    d.field("RuroOBJ", &AttackRuro::RuroOBJ);
  }

 protected:
  virtual void finish();

 private:
  hf::Sequence attack();
};

struct AttackRuro7 : AttackRuro {
  hf::Ref<hf::GameObject> NextLevel;

  static void describe(hf::Describe<AttackRuro7>& d) {
    d.field("PlayerCamera", &AttackRuro7::PlayerCamera);
    d.field("RuroOBJ", &AttackRuro7::RuroOBJ);
    d.field("NextLevel", &AttackRuro7::NextLevel);
  }

 protected:
  void finish() override;
};

}  // namespace game
