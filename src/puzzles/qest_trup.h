#pragma once
// The corpse with the key (level 7): touching it gives the key, opens the way and hands out
// the notes; the last note comes two seconds later.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct QestTrup : hf::Component {
  hf::Ref<hf::GameObject> PicapSwich, Key, DoorClosr, Zametka, ZapisRU, ZapisENG, RasRU, RasENG, TrigerOBJ;
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;

  void Picap();

  static void describe(hf::Describe<QestTrup>& d);

 private:
  hf::Sequence ZP1();
};

}  // namespace game
