/*
 * Plays five panels as a chain of sequences: intro shows the first, then each cut_to_next swaps in
 * one more and starts the next cut, until the fourth hands over to the member's way_on object. The
 * panel times and way_on come from the table row that matches type_name().
 */
#include "flow/intro_slideshow.h"

#include <fmt/format.h>

#include "world/family.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  double shown[5];  // seconds each panel stays after it appears
  hf::Ref<hf::GameObject> IntroSlideshow::*way_on;
  const char* way_on_field;
};
const Row members[] = {
    {"IntroLevel0", {10, 14, 14, 14, 6}, &IntroSlideshow::Load, "Load"},
    {"IntroVibor", {10, 16, 15, 14, 10}, &IntroSlideshow::Vibor, "Vibor"},
};
}  // namespace

const hf::Ref<hf::GameObject>& IntroSlideshow::panel(int k) const {
  const hf::Ref<hf::GameObject>* panels[] = {&I1, &I2, &I3, &I4, &I5};
  // Panels count from 1 and the array from 0, so k must stay within 1..5.
  return *panels[k - 1];
}

void IntroSlideshow::on_start() { start_sequence("intro", intro()); }

hf::Sequence IntroSlideshow::intro() {
  set_active(I1, true);
  co_await hf::wait(row_of(members, type_name()).shown[0]);
  start_sequence("intro1", cut_to_next(1));
}

hf::Sequence IntroSlideshow::cut_to_next(int k) {
  const Row& m = row_of(members, type_name());
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  FadeInOut::clear(0.5f);
  set_active(panel(k), false);
  set_active(panel(k + 1), true);
  // shown counts from 0, so shown[k] belongs to panel k + 1: in IntroVibor, k = 1 keeps panel 2 up
  // for 16 seconds.
  co_await hf::wait(m.shown[k]);
  if (k < 4) {
    start_sequence(fmt::format("intro{}", k + 1), cut_to_next(k + 1));
    co_return;
  }
  // After the last panel the story moves on under the dark.
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  set_active(this->*m.way_on, true);
  set_active(I5, false);
  FadeInOut::clear(0.5f);
}

[[maybe_unused]] static const bool registered = [] {
  for (const Row& m : members)
    register_member<IntroSlideshow>(m.name, {"I1", "I2", "I3", "I4", "I5", m.way_on_field});
  return true;
}();

}  // namespace game
