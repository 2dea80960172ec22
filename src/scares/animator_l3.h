#pragma once
// The nursery cut-scene of level 3: the player's cameras give way to an animated camera while
// the baby doll (`Kukla`) comes alive; 9.55 s later it is swapped for `Kukla2`; 1.3 s later
// the screen darkens; 1 s later the player's cameras are back, the screen clears and `Kukla3`
// sits where the doll was.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"

namespace game {

struct AnimatorL3 : hf::Component {
  hf::Ref<hf::Camera> CAM1, CAM2;
  hf::Ref<hf::GameObject> CameraAnim;
  hf::Ref<hf::GameObject> Kukla;  // with an Animator and HauntedBabyDoll, both switched off
  hf::Ref<hf::GameObject> Kukla2, SaundLevel, AntiFriz, Pause, Kukla3;

  void on_start() override { start_sequence(play()); }
  void starthorror();
  void horror2();

  static void describe(hf::Describe<AnimatorL3>& d) {
    d.field("CAM1", &AnimatorL3::CAM1);
    d.field("CAM2", &AnimatorL3::CAM2);
    d.field("CameraAnim", &AnimatorL3::CameraAnim);
    d.field("Kukla", &AnimatorL3::Kukla);
    d.field("Kukla2", &AnimatorL3::Kukla2);
    d.field("SaundLevel", &AnimatorL3::SaundLevel);
    d.field("AntiFriz", &AnimatorL3::AntiFriz);
    d.field("Pause", &AnimatorL3::Pause);
    d.field("Kukla3", &AnimatorL3::Kukla3);
    d.op("starthorror", &AnimatorL3::starthorror);
    d.op("horror2", &AnimatorL3::horror2);
  }

 private:
  hf::Sequence play();
};

}  // namespace game
