#pragma once
// The camera quest: picking the camera up (picap1) closes the case, opens the way out and
// gives the camera's switch, with its instructions two seconds later; the way out (picap2)
// then opens the next level's door.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct CameraQest : hf::Component {
  hf::Ref<hf::GameObject> Sound;  // carries the audio source
  hf::AssetRef<hf::AudioClip> SaundClose, SaundDoor;
  hf::Ref<hf::GameObject> CameraOBJ, CameraPicap, DoorExitPicap, CameraONOFF, InsTXT, NextLevel, BlocSwicher;

  void picap1() { start_sequence(take_camera()); }
  void picap2();

  static void describe(hf::Describe<CameraQest>& d) {
    d.field("Sound", &CameraQest::Sound);
    d.field("SaundClose", &CameraQest::SaundClose);
    d.field("SaundDoor", &CameraQest::SaundDoor);
    d.field("CameraOBJ", &CameraQest::CameraOBJ);
    d.field("CameraPicap", &CameraQest::CameraPicap);
    d.field("DoorExitPicap", &CameraQest::DoorExitPicap);
    d.field("CameraONOFF", &CameraQest::CameraONOFF);
    d.field("InsTXT", &CameraQest::InsTXT);
    d.field("NextLevel", &CameraQest::NextLevel);
    d.field("BlocSwicher", &CameraQest::BlocSwicher);
    d.op("picap1", &CameraQest::picap1);
    d.op("picap2", &CameraQest::picap2);
  }

 private:
  hf::Sequence take_camera();
};

}  // namespace game
