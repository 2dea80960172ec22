#pragma once
// The door Ruro slams in the player's face. `opendoor` (bound to a tap) opens the shut door and
// shuts the open one; `Ruro` (set off by the scene) slams it whatever its state, swaps the Ruro
// seen through it (`Ruro1` off, `Ruro2` on) and keeps its use area `DoorO` off for 20 s after
// the slam. `dclosed` is true while the door is shut; the use area is off while it moves.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct RuroCloseDoor : hf::Component {
  hf::Ref<hf::GameObject> Door;   // with an AudioSource and an Animation
  hf::Ref<hf::GameObject> DoorO;  // with the collider the player uses the door by
  hf::AssetRef<hf::AnimationClip> DoorOpen, DoorClose, DoorCloseRuro;
  bool dclosed = true;
  hf::AssetRef<hf::AudioClip> openSound, closeSound, closeSoundRuro;
  hf::Ref<hf::GameObject> Ruro1, Ruro2;

  void opendoor();
  void open() { start_sequence("Open", Open()); }
  void close() { start_sequence("Close", Close()); }
  void ruro() { start_sequence("Ruro", Ruro()); }

  static void describe(hf::Describe<RuroCloseDoor>& d) {
    d.field("Door", &RuroCloseDoor::Door);
    d.field("DoorO", &RuroCloseDoor::DoorO);
    d.field("DoorOpen", &RuroCloseDoor::DoorOpen);
    d.field("DoorClose", &RuroCloseDoor::DoorClose);
    d.field("DoorCloseRuro", &RuroCloseDoor::DoorCloseRuro);
    d.field("dclosed", &RuroCloseDoor::dclosed);
    d.field("openSound", &RuroCloseDoor::openSound);
    d.field("closeSound", &RuroCloseDoor::closeSound);
    d.field("closeSoundRuro", &RuroCloseDoor::closeSoundRuro);
    d.field("Ruro1", &RuroCloseDoor::Ruro1);
    d.field("Ruro2", &RuroCloseDoor::Ruro2);
    d.op("opendoor", &RuroCloseDoor::opendoor);
    d.op("Open", &RuroCloseDoor::open);
    d.op("Close", &RuroCloseDoor::close);
    d.op("Ruro", &RuroCloseDoor::ruro);
  }

 private:
  hf::Sequence Open();
  hf::Sequence Close();
  hf::Sequence Ruro();
  hf::Sequence StopP();
  // Sound and movement of one swing of the door; the length of the movement.
  float swing(const hf::AssetRef<hf::AudioClip>& sound, const hf::AssetRef<hf::AnimationClip>& clip);
  void use_area(bool on);
};

}  // namespace game
