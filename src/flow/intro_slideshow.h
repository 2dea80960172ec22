#pragma once
// The story slide shows: five panels, one after another, with a dark cut between them; at the
// end the object that moves the story on is switched on. IntroLevel0 (the opening, leading
// to its loader `Load`) and IntroVibor (before the choice, leading to the choice screen
// `Vibor`), one class; the table in intro_slideshow.cpp gives each member's panel times.
#include "engine/core/registry.h"

namespace game {

struct IntroSlideshow : hf::Component {
  hf::Ref<hf::GameObject> I1, I2, I3, I4, I5;
  hf::Ref<hf::GameObject> Load;   // IntroLevel0's way on
  hf::Ref<hf::GameObject> Vibor;  // IntroVibor's way on

  void on_start() override;
  hf::Sequence intro();
  // intro1..intro4: the cut from panel k to panel k + 1 and its time on screen.
  hf::Sequence cut_to_next(int k);

  static void describe(hf::Describe<IntroSlideshow>& d) {
    d.field("I1", &IntroSlideshow::I1);
    d.field("I2", &IntroSlideshow::I2);
    d.field("I3", &IntroSlideshow::I3);
    d.field("I4", &IntroSlideshow::I4);
    d.field("I5", &IntroSlideshow::I5);
    d.field("Load", &IntroSlideshow::Load);
    d.field("Vibor", &IntroSlideshow::Vibor);
  }

 private:
  const hf::Ref<hf::GameObject>& panel(int k) const;  // 1..5
};

}  // namespace game
