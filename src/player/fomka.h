#pragma once
// The crowbar lying in level 4: taking it puts its icon in the inventory and swaps the shut
// door for the one the crowbar can force.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct fomka : hf::Component {
  hf::Ref<hf::GameObject> Fomka, DoorClose, DoorLom;
  hf::Ref<hf::GameObject> HudLOM;  // the crowbar's inventory icon
  hf::Ref<hf::GameObject> SaundPlayer;
  hf::AssetRef<hf::AudioClip> openSound;
  float openvolum = 0;

  void Picap();

  static void describe(hf::Describe<fomka>& d) {
    d.field("Fomka", &fomka::Fomka);
    d.field("DoorClose", &fomka::DoorClose);
    d.field("DoorLom", &fomka::DoorLom);
    d.field("HudLOM", &fomka::HudLOM);
    d.field("SaundPlayer", &fomka::SaundPlayer);
    d.field("openSound", &fomka::openSound);
    d.field("openvolum", &fomka::openvolum).min(0).max(1);
    d.op("Picap", &fomka::Picap);
  }
};

}  // namespace game
