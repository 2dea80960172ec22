#pragma once
// A button widget: a press and a let-go over it, by mouse or touch, raise `onClick` (the
// scene's calls first, then the listeners code added). It draws only a light veil while it
// is held; its look comes from a sprite and a label on the same object or its children.
#include "engine/core/event_list.h"
#include "engine/gui/ui_widget.h"

namespace hf {

class UIButton : public UIWidget {
 public:
  UIButton() { color = {1, 1, 1, 0.25f}; }  // the veil while held

  EventList<> on_click;
  bool interactable = true;  // a button that is not still catches the pointer, silently

  bool held() const { return holders_ > 0; }
  void click() { on_click.raise(); }

  void draw(DrawList2D& list, const Rect& rect) override;
  bool takes_presses() const override { return true; }
  void pointer_pressed(const GuiPointer&) override { ++holders_; }
  void pointer_released(const GuiPointer&, bool over) override;
  void on_disable() override { holders_ = 0; }

  static void describe(Describe<UIButton>& d);

 private:
  int holders_ = 0;
};

}  // namespace hf
