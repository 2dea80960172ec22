#pragma once
// Where a UI object sits inside its parent's rectangle (the canvas's is the whole screen).
// All in GUI coordinates, x to the right and y downwards:
//   top-left corner     = parent's top left + anchorMin × parent's size + offsetMin
//   bottom-right corner = parent's top left + anchorMax × parent's size + offsetMax
// Equal anchors give a fixed-size rectangle pinned to that point of the parent, for example
// anchorMin = anchorMax = [1, 0], offsetMin = [-110, 10], offsetMax = [-10, 60] is 100×50,
// 10 pixels in from the top-right corner. The defaults fill the parent. An object without a
// UIRect has its parent's rectangle.
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class UIRect : public Component {
 public:
  Vec2 anchor_min{0, 0};
  Vec2 anchor_max{1, 1};
  Vec2 offset_min{0, 0};
  Vec2 offset_max{0, 0};

  Rect place_in(const Rect& parent) const;

  static void describe(Describe<UIRect>& d) {
    d.field("anchorMin", &UIRect::anchor_min);
    d.field("anchorMax", &UIRect::anchor_max);
    d.field("offsetMin", &UIRect::offset_min);
    d.field("offsetMax", &UIRect::offset_max);
  }
};

// The object's rectangle on screen, from the UIRects between it and its canvas.
Rect screen_rect_of(const GameObject& object);

}  // namespace hf
