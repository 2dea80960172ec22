#pragma once
// Doors the player taps open and shut (`opendoor`), and their kinds: one that opens by itself
// for monsters walking into its volume (DoorMonstrOpen, on that volume), one a monster opens
// and shuts with clips and sounds of its own (DoorOpenM), and level doors that stay untappable
// once open (DoorOpLevel). One class; the table in toggle_door.cpp says how each kind differs.
//
// `dclosed` flips only when a movement ends, after its clip's length; while the door moves the
// collider of `DoorO` is off, so taps (and bodies) pass through the leaf.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct ToggleDoor : hf::Component {
  hf::Ref<hf::GameObject> Door;   // carries the clip animation and the audio source
  hf::Ref<hf::GameObject> DoorO;  // its collider is the one switched off while moving
  hf::AssetRef<hf::AnimationClip> DoorOpen;
  hf::AssetRef<hf::AnimationClip> DoorClose;
  hf::AssetRef<hf::AnimationClip> DoorOpenM;  // a monster's opening
  bool dclosed = true;
  hf::AssetRef<hf::AudioClip> openSound;
  hf::AssetRef<hf::AudioClip> closeSound;
  hf::AssetRef<hf::AudioClip> openSoundM;
  float openvolum = 0;
  float closevolum = 0;

  void opendoor();
  void OpenM();
  void CloseM();
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<ToggleDoor>& d) {
    d.field("Door", &ToggleDoor::Door);
    d.field("DoorO", &ToggleDoor::DoorO);
    d.field("DoorOpen", &ToggleDoor::DoorOpen);
    d.field("DoorClose", &ToggleDoor::DoorClose);
    d.field("DoorOpenM", &ToggleDoor::DoorOpenM);
    d.field("dclosed", &ToggleDoor::dclosed);
    d.field("openSound", &ToggleDoor::openSound);
    d.field("closeSound", &ToggleDoor::closeSound);
    d.field("openSoundM", &ToggleDoor::openSoundM);
    d.field("openvolum", &ToggleDoor::openvolum).min(0).max(1);
    d.field("closevolum", &ToggleDoor::closevolum).min(0).max(1);
    d.op("opendoor", &ToggleDoor::opendoor);
    d.op("OpenM", &ToggleDoor::OpenM);
    d.op("CloseM", &ToggleDoor::CloseM);
  }

  struct Kind;  // how a member differs from DoorOpen (toggle_door.cpp)

 private:
  const Kind& kind() const;
  hf::Sequence open();
  hf::Sequence close();
  hf::Sequence open_for_monster();
  hf::Sequence close_for_monster();
  hf::Sequence close_after_monster_left();
};

}  // namespace game
