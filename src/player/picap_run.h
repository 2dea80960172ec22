#pragma once
// The medical kit that unlocks running: the screen darkens, the kit goes, the run button
// takes its placeholder's place with the pick-up sound, the screen clears and "RUN" is
// stored. Nothing guards it: a second tap runs it all again.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace game {

struct PicapRUN : hf::Component {
  hf::Ref<hf::GameObject> RUN;      // the run button
  hf::Ref<hf::GameObject> RUNOFF;   // its locked placeholder
  hf::Ref<hf::GameObject> MEDICAL;  // the kit lying in the level
  hf::Ref<hf::AudioSource> MedicS;
  hf::AssetRef<hf::AudioClip> MedPlay;

  void Picap() { start_sequence(pick_up()); }
  void Picap2();

  static void describe(hf::Describe<PicapRUN>& d) {
    d.field("RUN", &PicapRUN::RUN);
    d.field("RUNOFF", &PicapRUN::RUNOFF);
    d.field("MEDICAL", &PicapRUN::MEDICAL);
    d.field("MedicS", &PicapRUN::MedicS);
    d.field("MedPlay", &PicapRUN::MedPlay);
    d.op("Picap", &PicapRUN::Picap);
    d.op("Picap2", &PicapRUN::Picap2);
  }

 private:
  hf::Sequence pick_up();
};

}  // namespace game
