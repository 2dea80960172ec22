#pragma once
// Level 1's slam (`DoorClose1`): a knock on the door, the door slams shut, and 14 s later the
// level's next timers and the second open door come on. It slams once: its object goes after.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct DoorCloseL1 : hf::Component {
  hf::Ref<hf::GameObject> Door;
  hf::Ref<hf::GameObject> DoorO;
  hf::AssetRef<hf::AnimationClip> DoorClose;
  hf::AssetRef<hf::AudioClip> Stuk;
  hf::AssetRef<hf::AudioClip> closeSound;
  float closevolum = 0;
  hf::Ref<hf::GameObject> TimerDoor;
  hf::Ref<hf::GameObject> TimerDoor2;
  hf::Ref<hf::GameObject> DoorOPEN2;
  hf::Ref<hf::GameObject> Ruro;
  void DoorClose1();
  static void describe(hf::Describe<DoorCloseL1>& d) {
    d.field("Door", &DoorCloseL1::Door);
    d.field("DoorO", &DoorCloseL1::DoorO);
    d.field("DoorClose", &DoorCloseL1::DoorClose);
    d.field("Stuk", &DoorCloseL1::Stuk);
    d.field("closeSound", &DoorCloseL1::closeSound);
    d.field("closevolum", &DoorCloseL1::closevolum).min(0).max(1);
    d.field("TimerDoor", &DoorCloseL1::TimerDoor);
    d.field("TimerDoor2", &DoorCloseL1::TimerDoor2);
    d.field("DoorOPEN2", &DoorCloseL1::DoorOPEN2);
    d.field("Ruro", &DoorCloseL1::Ruro);
    d.op("DoorClose1", &DoorCloseL1::DoorClose1);
  }

 private:
  hf::Sequence slam();
  hf::Sequence after_the_slam();
};

}  // namespace game
