/*
 * Raises event lists from pointer hooks, letting through only presses that are near enough.
 * on_pointer_down() counts each accepted press in presses_, and on_pointer_up() needs that count
 * before it asks released_over_me() whether the let-go makes a click. Disabling the component
 * zeroes the count, so a press held at that moment ends without one.
 */
#include "engine/render/pointer_click.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/pointer_picking.h"

namespace hf {

HF_COMPONENT(PointerClick, "PointerClick")

bool PointerClick::within_reach() const {
  const Camera* eye = Camera::main();
  // With no main camera there is nothing to measure from, so the press is accepted.
  if (reach <= 0 || !eye) return true;
  Vec3 from = eye->transform().position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Collider* c : object().get_components<Collider>())
    if (c->in_world()) nearest = std::min(nearest, glm::distance(from, c->closest_point(from)));
  // Still infinite means no collider is in the world, so the object's own position is measured
  // instead.
  if (nearest == std::numeric_limits<float>::infinity()) nearest = glm::distance(from, transform().position());
  return nearest <= reach;
}

void PointerClick::on_pointer_down() {
  if (!within_reach()) return;
  // Counted before the handlers run, so a reset made by on_disable() during them is not followed
  // by an increment.
  ++presses_;
  on_down.raise();
}

// The release itself does not say where it happened: the let-goes of this frame are looked
// up in the input and picked again, as the press was.
bool PointerClick::released_over_me() const {
  const Input& in = input();
  auto over_me = [this](Vec2 at) {
    if (screen_takes_press(at)) return false;
    auto hit = pick(at);
    return hit && &hit->object() == &object();
  };
  // While the use pointer is being let go its point alone decides; mouse and finger let-goes of
  // the same frame are not looked at.
  if (auto use = use_release_point()) return over_me(*use);
  if (in.mouse_button_up(0) && over_me(in.pointer_position())) return true;
  for (const Touch& t : in.finger_touches())
    if (t.phase == TouchPhase::ended && over_me(t.position)) return true;
  return false;
}

void PointerClick::on_pointer_up() {
  if (presses_ == 0) return;  // the press was refused
  --presses_;
  if (released_over_me()) on_click.raise();
}

void PointerClick::describe(Describe<PointerClick>& d) {
  d.field("reach", &PointerClick::reach);
  d.field("prompt", &PointerClick::prompt);
  d.field("promptRussian", &PointerClick::prompt_russian);
  d.field("onPointerDown", &PointerClick::on_down);
  d.field("onPointerClick", &PointerClick::on_click);
  d.field("onPointerEnter", &PointerClick::on_enter);
  d.field("onPointerExit", &PointerClick::on_exit);
}

}  // namespace hf
