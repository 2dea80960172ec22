#pragma once
// The crowbar's inventory icon: as an item icon, with one message receiver, a second-long
// wait and no other item's use object touched when it is taken. Told that another item was
// taken, it stows the crowbar and gives the key's use object back.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct LomInter : hf::Component {
  hf::Ref<hf::GameObject> LOM;         // the icon that receives the taps
  hf::Ref<hf::GameObject> TriggerLom;  // the crowbar's use object
  hf::Ref<hf::GameObject> TriggerKey;  // the key's use object
  hf::Ref<hf::GameObject> iconON, iconOFF;
  bool dclosed = true;
  hf::Ref<hf::GameObject> SaundPlayer;
  hf::AssetRef<hf::AudioClip> openSound;
  float openvolum = 0;
  std::string TargetMessage;
  hf::Ref<hf::GameObject> Target;

  void Picap();
  void Deactive();

  static void describe(hf::Describe<LomInter>& d);

 private:
  hf::Sequence take();
  hf::Sequence put_away();
};

}  // namespace game
