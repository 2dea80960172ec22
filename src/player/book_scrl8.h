#pragma once
// Level 8's book: taking it adds its pages to the notebook, frees the blocked door and takes
// the book out of the level.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct BookSCRL8 : hf::Component {
  hf::Ref<hf::GameObject> Book, DoorBloc, ZP, RasRUS, RasENG;
  hf::AssetRef<hf::AudioClip> picapSound;
  hf::Ref<hf::GameObject> PicapSaund1;  // carries the audio source

  void Picap();

  static void describe(hf::Describe<BookSCRL8>& d) {
    d.field("Book", &BookSCRL8::Book);
    d.field("DoorBloc", &BookSCRL8::DoorBloc);
    d.field("ZP", &BookSCRL8::ZP);
    d.field("RasRUS", &BookSCRL8::RasRUS);
    d.field("RasENG", &BookSCRL8::RasENG);
    d.field("picapSound", &BookSCRL8::picapSound);
    d.field("PicapSaund1", &BookSCRL8::PicapSaund1);
    d.op("Picap", &BookSCRL8::Picap);
  }
};

}  // namespace game
