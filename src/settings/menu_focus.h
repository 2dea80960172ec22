#pragma once
// Driving a 3D menu without the mouse: the arrow keys, the gamepad's d-pad or its left stick
// move a focus through `items` in order (those not shown are passed over), and Enter or the
// gamepad's a presses the focused one exactly as a click on it would (its pointer down and up).
// The focused item's text is lit so the player sees where the focus is; a menu used with the
// mouse shows no focus until a key or the pad moves it. An item is the object with the text
// and collider, or a bilingual pair's parent, whose shown variant is pressed; or a UI button
// (the notebook's menu), clicked, its shown labels lit. While one of
// `notWhile` is shown (a page over this menu with a focus of its own), it takes no keys.
#include <utility>
#include <vector>

#include "engine/core/maths.h"
#include "engine/gui/ui_label.h"
#include "engine/core/registry.h"

namespace game {

struct MenuFocus : hf::Component {
  std::vector<hf::Ref<hf::GameObject>> items;
  std::vector<hf::Ref<hf::GameObject>> notWhile;
  hf::Color focusColor{1, 0.55f, 0.16f, 1};

  // The item with the focus; nullptr before the first move.
  hf::GameObject* focused() const;

  void on_frame() override;
  void on_disable() override;
  static void describe(hf::Describe<MenuFocus>& d) {
    d.field("items", &MenuFocus::items);
    d.field("notWhile", &MenuFocus::notWhile);
    d.field("focusColor", &MenuFocus::focusColor);
  }

 private:
  void move(int step);
  void light(bool on);

  int focus_ = -1;
  hf::Color unlit_{1, 1, 1, 1};
  std::vector<std::pair<hf::Ref<hf::UILabel>, hf::Color>> lit_labels_;
  bool stick_moved_ = false;  // the stick steps once each time it is pushed over
};

}  // namespace game
