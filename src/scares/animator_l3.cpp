/*
 * Runs a timed cut-scene as one sequence that switches scene objects on and off. starthorror hands
 * the view to the animated camera and wakes the doll; horror2 gives the view and `Pause` back, so
 * the two belong together in that order. The doll is swapped between them, and unassigned
 * references are skipped.
 */
#include "scares/animator_l3.h"

#include "engine/anim/animator.h"
#include "scares/haunted_doll.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
void set_active(const hf::Ref<hf::GameObject>& o, bool on) {
  if (o) o->set_active(on);
}
void switch_camera(const hf::Ref<hf::Camera>& c, bool on) {
  if (c) c->set_enabled(on);
}
}  // namespace

hf::Sequence AnimatorL3::play() {
  set_active(SaundLevel, true);
  starthorror();
  co_await hf::wait(9.55);
  set_active(Kukla, false);
  set_active(Kukla2, true);
  co_await hf::wait(1.3);
  FadeInOut::darken(0.5f);
  set_active(AntiFriz, true);
  co_await hf::wait(1);
  horror2();
}

void AnimatorL3::starthorror() {
  set_active(Pause, false);
  switch_camera(CAM1, false);
  switch_camera(CAM2, false);
  set_active(CameraAnim, true);
  // Without a doll only the waking is skipped: the cameras have already changed over, and play
  // still goes on to horror2.
  if (!Kukla) return;
  if (auto* animator = Kukla->get_component<hf::Animator>()) animator->set_enabled(true);
  if (auto* doll = Kukla->get_component<HauntedDoll>()) doll->set_enabled(true);
}

void AnimatorL3::horror2() {
  set_active(CameraAnim, false);
  switch_camera(CAM1, true);
  switch_camera(CAM2, true);
  set_active(Pause, true);
  FadeInOut::clear(0.5f);
  set_active(Kukla3, true);
}

HF_COMPONENT(AnimatorL3, "AnimatorL3")

}  // namespace game
