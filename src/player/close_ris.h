/*
 * Swaps two scene objects and plays a clip when its one operation is called; describe publishes
 * the references and that operation by name.
 */
#pragma once
// The drawing viewer's close button: back to the investigation page.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct CloseRis : hf::Component {
  hf::Ref<hf::GameObject> Rasledovanie, RisunokMenu;
  hf::AssetRef<hf::AudioClip> touchSound;
  // The audio source itself, not an object carrying one as in CameraQest.
  hf::Ref<hf::AudioSource> Sound;

  void TouchP();

  static void describe(hf::Describe<CloseRis>& d) {
    d.field("Rasledovanie", &CloseRis::Rasledovanie);
    d.field("RisunokMenu", &CloseRis::RisunokMenu);
    d.field("touchSound", &CloseRis::touchSound);
    d.field("Sound", &CloseRis::Sound);
    d.op("TouchP", &CloseRis::TouchP);
  }
};

}  // namespace game
