#pragma once
// Taps and clicks on a 3D object bound in the scene, without code: event lists raised by the
// pointer events of the object's own collider (see pointer_picking.h).
//
//   onPointerDown   the mouse button or a finger goes down on the collider
//   onPointerClick  that press is let go over the same collider (a press dragged off and let go
//                   elsewhere is no click)
//   onPointerEnter / onPointerExit   the mouse pointer comes onto or leaves it
//
// With `reach` above 0 a press farther than that many metres from the main camera (to the
// nearest point of the object's colliders) is refused: neither it nor its let-go raises
// anything. Hovering is not limited by reach.
//
//   - name: Switch
//     components:
//       - {type: BoxCollider, size: [0.1, 0.2, 0.05]}
//       - type: PointerClick
//         reach: 3
//         onPointerClick: [{target: Lamp/Glow, call: SetActive, arg: true}]
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/registry.h"

namespace hf {

class PointerClick final : public Component {
 public:
  float reach = 0;  // metres from the main camera; 0 reaches everywhere
  std::string prompt;
  std::string prompt_russian;
  EventList<> on_down;
  EventList<> on_click;
  EventList<> on_enter;
  EventList<> on_exit;

  // Whether a press on this object now would be near enough to count.
  bool within_reach() const;

  void on_pointer_down() override;
  void on_pointer_up() override;
  void on_pointer_enter() override { on_enter.raise(); }
  void on_pointer_exit() override { on_exit.raise(); }
  void on_disable() override { presses_ = 0; }

  static void describe(Describe<PointerClick>& d);

 private:
  bool released_over_me() const;
  int presses_ = 0;  // presses that counted and are not let go yet, one per pointer
};

}  // namespace hf
