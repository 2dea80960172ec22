/*
 * Counts the pointers that hold the button, draws the veil while there is one, and clicks when one
 * lets go over it.
 */
#include "engine/gui/ui_button.h"

#include <algorithm>

namespace hf {

HF_COMPONENT(UIButton, "UIButton")

void UIButton::draw(DrawList2D& list, const Rect& rect) {
  if (held() && interactable) list.add_rect(rect, color.clamped());
}

void UIButton::pointer_released(const GuiPointer&, bool over) {
  // on_disable may have cleared the count while a pointer was still down.
  holders_ = std::max(holders_ - 1, 0);
  if (over && interactable) click();
}

void UIButton::describe(Describe<UIButton>& d) {
  describe_widget(d);
  d.field("onClick", &UIButton::on_click);
  d.field("interactable", &UIButton::interactable);
  d.op("Click", &UIButton::click);
}

}  // namespace hf
