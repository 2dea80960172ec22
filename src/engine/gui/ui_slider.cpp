/*
 * Keeps a number within a range and ties it to a handle's place. Pointer presses and drags go
 * through follow, which turns a position into a value for set_value; draw goes the other way
 * through normalized_value.
 */
#include "engine/gui/ui_slider.h"

#include <algorithm>
#include <cmath>

namespace hf {

HF_COMPONENT(UISlider, "UISlider")

float UISlider::fitted(float v) const {
  // The scene may give the two ends in either order, but std::clamp needs the lower one first.
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

void UISlider::set_value(float v) {
  v = fitted(v);
  // Dragging within one whole-number step raises no event.
  if (v == value_) return;
  value_ = v;
  on_value_changed.raise(value_);
}

float UISlider::normalized_value() const {
  // An empty range would divide by zero.
  if (max_value == min_value) return 0;
  return clamp01((value_ - min_value) / (max_value - min_value));
}

// A value written in the scene outside the range starts at the nearer end, quietly.
void UISlider::on_create() { value_ = fitted(value_); }

void UISlider::follow(const GuiPointer& p) {
  Rect r = screen_rect();
  float travel = r.width - kHandleWidth;
  // The handle's middle follows the pointer: at width 112 the travel is 100, so a press 56 from
  // the left gives (56 - 6) / 100 = 0.5.
  float t = travel > 0 ? clamp01((p.position.x - r.x - kHandleWidth * 0.5f) / travel) : 0;
  set_value(min_value + t * (max_value - min_value));
}

void UISlider::draw(DrawList2D& list, const Rect& rect) {
  list.add_rect(rect, color.clamped());
  float handle_x = rect.x + normalized_value() * std::max(rect.width - kHandleWidth, 0.0f);
  list.add_rect({rect.x, rect.y, handle_x - rect.x + kHandleWidth * 0.5f, rect.height},
                fill_color.clamped());
  list.add_rect({handle_x, rect.y, kHandleWidth, rect.height}, handle_color.clamped());
}

void UISlider::describe(Describe<UISlider>& d) {
  describe_widget(d);
  d.field("minValue", &UISlider::min_value);
  d.field("maxValue", &UISlider::max_value);
  d.field("wholeNumbers", &UISlider::whole_numbers);
  d.field("value", &UISlider::value_);
  d.field("fillColor", &UISlider::fill_color);
  d.field("handleColor", &UISlider::handle_color);
  d.field("onValueChanged", &UISlider::on_value_changed);
  d.op("SetValue", &UISlider::set_value);
}

}  // namespace hf
