#pragma once
// A level's way out through a door: `DoorCloseS` slams it (the closed door swaps for the
// slammed one, the teleport goes, and 4 s later the message and the notebook pages appear),
// `DoorOpen` opens it and ends the level, `DoorCloseS2` slams it again, only heard.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct DoorOpenClose : hf::Component {
  hf::Ref<hf::GameObject> Sound;
  hf::AssetRef<hf::AudioClip> SaundOpen;
  hf::AssetRef<hf::AudioClip> SaundClose;
  hf::AssetRef<hf::AudioClip> SaundClose2;
  hf::Ref<hf::GameObject> DoorClose;
  hf::Ref<hf::GameObject> DoorCloseD;
  hf::Ref<hf::GameObject> LevelWin;
  hf::Ref<hf::GameObject> Soobshenie;
  hf::Ref<hf::GameObject> BlocnotRUS;
  hf::Ref<hf::GameObject> BlocnotENG;
  hf::Ref<hf::GameObject> TeleporLevel;
  void DoorCloseS();
  void DoorOpen();
  void DoorCloseS2();
  static void describe(hf::Describe<DoorOpenClose>& d) {
    d.field("Sound", &DoorOpenClose::Sound);
    d.field("SaundOpen", &DoorOpenClose::SaundOpen);
    d.field("SaundClose", &DoorOpenClose::SaundClose);
    d.field("SaundClose2", &DoorOpenClose::SaundClose2);
    d.field("DoorClose", &DoorOpenClose::DoorClose);
    d.field("DoorCloseD", &DoorOpenClose::DoorCloseD);
    d.field("LevelWin", &DoorOpenClose::LevelWin);
    d.field("Soobshenie", &DoorOpenClose::Soobshenie);
    d.field("BlocnotRUS", &DoorOpenClose::BlocnotRUS);
    d.field("BlocnotENG", &DoorOpenClose::BlocnotENG);
    d.field("TeleporLevel", &DoorOpenClose::TeleporLevel);
    d.op("DoorCloseS", &DoorOpenClose::DoorCloseS);
    d.op("DoorOpen", &DoorOpenClose::DoorOpen);
    d.op("DoorCloseS2", &DoorOpenClose::DoorCloseS2);
  }

 private:
  hf::Sequence show_message();
};

}  // namespace game
