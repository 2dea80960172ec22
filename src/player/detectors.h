#pragma once
// Two hand-held detectors lying in a level: look at one from within 3 m and press E to take
// it (it goes in hand at once), then 1 and 2 take the first and the second in hand or put them
// away, one at a time. While a detector is under the gaze a hint in Russian names the keys.
// Desktop keys only.
#include "engine/core/registry.h"
#include "engine/physics/physics.h"

namespace game {

struct Detectors : hf::Component {
  hf::Ref<hf::GameObject> detect2MainCam, detect3MainCam;  // the detectors in the player's view

  bool d2 = false, d3 = false;  // picked up
  bool text = false;            // the hint is drawn this frame
  bool activdetect2 = false, activdetect3 = false;  // in hand

  void on_frame() override;
  void on_gui() override;

  static void describe(hf::Describe<Detectors>& d) {
    d.field("detect2MainCam", &Detectors::detect2MainCam);
    d.field("detect3MainCam", &Detectors::detect3MainCam);
  }

 private:
  std::optional<hf::RayHit> gaze() const;
};

}  // namespace game
