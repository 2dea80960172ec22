#pragma once
// The options screen's horror-effects switch: two buttons, On and Off, each with a lamp.
// When the screen opens the lamp of the stored choice is lit. A press records the choice
// through a fresh copy of the matching choice object (carrying `ONHorrorP` or `OFFHorrorP`),
// because a choice object stores only the first time it is shown: switching the same one
// off and on again would leave an On, Off, On in one visit stored as Off.
#include "engine/core/registry.h"

namespace game {

struct HorrorToggle : hf::Component {
  hf::Ref<hf::GameObject> OnLamp, OffLamp;
  hf::Ref<hf::GameObject> OnChoice, OffChoice;  // inactive; copied at each press

  void on_start() override;
  void On() { choose(true); }
  void Off() { choose(false); }

  static void describe(hf::Describe<HorrorToggle>& d) {
    d.field("OnLamp", &HorrorToggle::OnLamp);
    d.field("OffLamp", &HorrorToggle::OffLamp);
    d.field("OnChoice", &HorrorToggle::OnChoice);
    d.field("OffChoice", &HorrorToggle::OffChoice);
    d.op("On", &HorrorToggle::On);
    d.op("Off", &HorrorToggle::Off);
  }

 private:
  void choose(bool on);
  void light(bool on) const;
  hf::Ref<hf::GameObject> last_copy_;
};

}  // namespace game
