/*
 * Walks a table of steps, each naming the text to show, the text to hide and the seconds to hold.
 */
#include "player/hud_text_l1.h"

#include "flow/object_refs.h"

namespace game {

hf::Sequence HudTextL1::show() {
  struct Step {
    hf::Ref<hf::GameObject> HudTextL1::*on;
    hf::Ref<hf::GameObject> HudTextL1::*off;
    double wait;
  };
  const Step steps[] = {
      {&HudTextL1::Text0, nullptr, 4.5},
      {&HudTextL1::Text1, &HudTextL1::Text0, 7},
      {&HudTextL1::Text2, &HudTextL1::Text1, 6},
      {&HudTextL1::Text3, &HudTextL1::Text2, 6},
  };
  for (const Step& s : steps) {
    set_active(this->*s.on, true);
    if (s.off) set_active(this->*s.off, false);
    co_await hf::wait(s.wait);
  }
  // No later step hides the last text, so it goes here, 4.5 + 7 + 6 + 6 = 23.5 seconds after the
  // start.
  set_active(Text3, false);
}

}  // namespace game

HF_COMPONENT(game::HudTextL1, "HudTextL1")
