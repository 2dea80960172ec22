#pragma once
// The handheld night-vision camera's switch: through a short darkening of the screen the
// camera's view comes on (its models in hand, the lamp, night vision in place of the usual
// grading) or goes off again. The flag flips only at the end, so a second press during the
// 1.5 s runs the same switching again rather than reversing it.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct CameraONOF : hf::Component {
  hf::Ref<hf::GameObject> Sound;  // carries the audio source
  hf::Ref<hf::GameObject> Point;  // the camera's lamp
  bool dclosed = true;            // the camera is off
  hf::Ref<hf::GameObject> Camera1, Camera2, Camera3, Camera4;  // its models in hand
  hf::AssetRef<hf::AudioClip> CameraOnSaund, CameraOffSaund;
  hf::Ref<hf::GameObject> PlayerCamera;  // with the image effects
  hf::Ref<hf::GameObject> CameraPlay, CameraStop;  // the switch's two looks

  void CameraONOFF() { start_sequence(switch_camera(dclosed)); }

  static void describe(hf::Describe<CameraONOF>& d);

 private:
  hf::Sequence switch_camera(bool on);
};

}  // namespace game
