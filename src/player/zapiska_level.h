#pragma once
// A note read where it lies: a tap shows its text in the stored language (English for any
// value but Russian's) and lets its close box be tapped; closing hides both texts again.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct ZapiskaLevel : hf::Component {
  hf::Ref<hf::GameObject> ZAPOBJ;  // its collider takes taps only while the note is shown
  hf::Ref<hf::GameObject> ZapiskaRU, ZapiskaENG;
  hf::AssetRef<hf::AudioClip> openSound, closeSound;
  hf::Ref<hf::AudioSource> Source;

  void Picap();
  void closePicap();

  static void describe(hf::Describe<ZapiskaLevel>& d) {
    d.field("ZAPOBJ", &ZapiskaLevel::ZAPOBJ);
    d.field("ZapiskaRU", &ZapiskaLevel::ZapiskaRU);
    d.field("ZapiskaENG", &ZapiskaLevel::ZapiskaENG);
    d.field("openSound", &ZapiskaLevel::openSound);
    d.field("closeSound", &ZapiskaLevel::closeSound);
    d.field("Source", &ZapiskaLevel::Source);
    d.op("Picap", &ZapiskaLevel::Picap);
    d.op("closePicap", &ZapiskaLevel::closePicap);
  }
};

}  // namespace game
