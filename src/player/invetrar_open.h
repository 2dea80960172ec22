#pragma once
// The HUD's inventory button: opens the panel of item icons, or closes it. The flag flips
// only when the half-second sequence ends, so a second tap within it plays the same opening
// (or closing) again.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct InvetrarOpen : hf::Component {
  hf::Ref<hf::GameObject> SaundPlayer;  // carries the audio source
  hf::Ref<hf::GameObject> GUIInvetar;   // the panel
  hf::Ref<hf::GameObject> InvetarColider;
  bool dclosed = true;
  hf::AssetRef<hf::AudioClip> openSound;
  float openvolum = 0;

  void opendoor();

  static void describe(hf::Describe<InvetrarOpen>& d) {
    d.field("SaundPlayer", &InvetrarOpen::SaundPlayer);
    d.field("GUIInvetar", &InvetrarOpen::GUIInvetar);
    d.field("InvetarColider", &InvetrarOpen::InvetarColider);
    d.field("dclosed", &InvetrarOpen::dclosed);
    d.field("openSound", &InvetrarOpen::openSound);
    d.field("openvolum", &InvetrarOpen::openvolum).min(0).max(1);
    d.op("opendoor", &InvetrarOpen::opendoor);
  }

 private:
  hf::Sequence show_panel(bool open);
};

}  // namespace game
