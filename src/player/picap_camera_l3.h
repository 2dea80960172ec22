#pragma once
// Level 3's handheld camera: taking it shows its switch on the HUD, remembers it under
// "Camera", lets Zaze in and takes the camera out of the level.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct PicapCameraL3 : hf::Component {
  hf::Ref<hf::GameObject> Camera;        // lying in the level
  hf::Ref<hf::GameObject> PlayarPicapS;  // carries the audio source
  hf::AssetRef<hf::AudioClip> PicapSound;
  hf::Ref<hf::GameObject> BuattCamera;   // the camera's switch on the HUD
  float openvolum = 1;
  hf::Ref<hf::GameObject> Zaze;

  void Picap();

  static void describe(hf::Describe<PicapCameraL3>& d) {
    d.field("Camera", &PicapCameraL3::Camera);
    d.field("PlayarPicapS", &PicapCameraL3::PlayarPicapS);
    d.field("PicapSound", &PicapCameraL3::PicapSound);
    d.field("BuattCamera", &PicapCameraL3::BuattCamera);
    d.field("openvolum", &PicapCameraL3::openvolum).min(0).max(1);
    d.field("Zaze", &PicapCameraL3::Zaze);
    d.op("Picap", &PicapCameraL3::Picap);
  }
};

}  // namespace game
