#pragma once
// Picking up a key (PicapKey) or level 3's data disk (DiskPicapL3) by tapping it: its icon
// appears in the inventory, the pick-up sound plays and the item leaves the level. One
// class; the members call the same four fields by their own names (Key, KeyPicap, KeyPlay,
// KeyGUI and Disk, DiskPicap, DiskPlay, DiskGUI).
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace game {

struct PicapKey : hf::Component {
  hf::Ref<hf::GameObject> item;         // lying in the level
  hf::Ref<hf::AudioSource> source;
  hf::AssetRef<hf::AudioClip> sound;
  hf::Ref<hf::GameObject> icon;         // in the inventory panel

  void Picap();

  static void describe(hf::Describe<PicapKey>& d) {
    d.field("Key", &PicapKey::item);
    d.field("KeyPicap", &PicapKey::source);
    d.field("KeyPlay", &PicapKey::sound);
    d.field("KeyGUI", &PicapKey::icon);
    d.field("Disk", &PicapKey::item);
    d.field("DiskPicap", &PicapKey::source);
    d.field("DiskPlay", &PicapKey::sound);
    d.field("DiskGUI", &PicapKey::icon);
    d.op("Picap", &PicapKey::Picap);
  }
};

}  // namespace game
