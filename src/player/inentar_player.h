#pragma once
// An inventory icon: a tap takes its item in hand (its use object on, the other items' use
// objects off, its highlight lit) or puts it away. The icon ignores taps for the half second
// either takes, so a quick second tap does nothing. Taking an item first tells the other
// icons by `TargetMessage` (normally "Deactive"); messages arrive at once, so their answer
// comes before this item's own use object is switched on.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct InentarPlayer : hf::Component {
  hf::Ref<hf::GameObject> PredmetInentar;  // the icon that receives the taps
  hf::Ref<hf::GameObject> TriggerInSet;    // this item's use object
  hf::Ref<hf::GameObject> TriggerInOFF, TriggerInOFF2, TriggerInOFF3;  // the others'
  hf::Ref<hf::GameObject> iconON;          // this icon's highlight
  hf::Ref<hf::GameObject> iconOFF, iconOFF1, iconOFF2;  // the others'
  bool dclosed = true;                     // not in hand
  hf::Ref<hf::GameObject> SaundPlayer;
  hf::AssetRef<hf::AudioClip> openSound;
  float openvolum = 0;
  std::string TargetMessage;
  hf::Ref<hf::GameObject> Target, Target1, Target2;

  void Picap();
  // Another item was taken: this one counts as put away.
  void Deactive();

  static void describe(hf::Describe<InentarPlayer>& d);

 private:
  hf::Sequence take();
  hf::Sequence put_away();
};

}  // namespace game
