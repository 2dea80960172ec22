#pragma once
// A door that a scripted event shuts (`Close`) and, on level 9, opens again (`Open`): the sound
// at full volume, then the clip. DoorClose only shuts; DoorL9 does both.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct ScriptedDoor : hf::Component {
  hf::Ref<hf::GameObject> Door;
  hf::AssetRef<hf::AnimationClip> DoorClose;
  hf::AssetRef<hf::AudioClip> closeSound;
  hf::AssetRef<hf::AudioClip> OpenSound;
  hf::AssetRef<hf::AnimationClip> DoorOpen;
  void Close();
  void Open();
  static void describe(hf::Describe<ScriptedDoor>& d) {
    d.field("Door", &ScriptedDoor::Door);
    d.field("DoorClose", &ScriptedDoor::DoorClose);
    d.field("closeSound", &ScriptedDoor::closeSound);
    d.field("OpenSound", &ScriptedDoor::OpenSound);
    d.field("DoorOpen", &ScriptedDoor::DoorOpen);
    d.op("Close", &ScriptedDoor::Close);
    d.op("Open", &ScriptedDoor::Open);
  }
};

}  // namespace game
