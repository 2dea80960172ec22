/*
 * Works out rectangles on screen: screen_rect_of climbs to the canvas or the topmost object, then
 * applies each UIRect on the way back down.
 */
#include "engine/gui/ui_rect.h"

#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"

namespace hf {

HF_COMPONENT(UIRect, "UIRect")

Rect UIRect::place_in(const Rect& parent) const {
  Vec2 origin{parent.x, parent.y}, size{parent.width, parent.height};
  Vec2 top_left = origin + anchor_min * size + offset_min;
  Vec2 bottom_right = origin + anchor_max * size + offset_max;
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

Rect screen_rect_of(const GameObject& object) {
  Rect parent{0, 0, float(gui::screen_width()), float(gui::screen_height())};
  // A canvas fills the screen whatever its parents are, so the climb ends here.
  if (object.get_component<Canvas>()) return parent;
  if (object.parent()) parent = screen_rect_of(*object.parent());
  if (auto* r = object.get_component<UIRect>()) return r->place_in(parent);
  return parent;
}

}  // namespace hf
