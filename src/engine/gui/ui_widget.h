#pragma once
// Base of the UI widgets: components under a canvas that draw into the screen's 2D list,
// beneath the immediate-mode GUI, in hierarchy order (children over their parents), and
// that the UI ray finds under a screen point when they catch the pointer.
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/gui/gui_pointer.h"
#include "engine/render/draw2d.h"

namespace hf {

class UIWidget : public Component {
 public:
  // The GUI depth every widget is drawn at: beneath the immediate-mode GUI (depth 0 and the
  // screen fade's -1000), so the fade darkens the widgets too.
  static constexpr int kDepth = 100000;

  Color color = Color::white();  // clamped to 0..1 when drawn
  bool raycast_target = true;    // the UI ray (and so a press) stops at this widget

  Rect screen_rect() const;
  virtual void draw(DrawList2D& list, const Rect& rect) = 0;

  // Widgets that answer presses (buttons, sliders). A press goes to the first of these found
  // from the topmost widget under the pointer up through its parents.
  virtual bool takes_presses() const { return false; }
  virtual void pointer_pressed(const GuiPointer&) {}
  virtual void pointer_dragged(const GuiPointer&) {}
  // `over` is true when the pointer is let go over this same widget, and not cancelled.
  virtual void pointer_released(const GuiPointer&, bool /*over*/) {}

 protected:
  template <class T>
  static void describe_widget(Describe<T>& d) {
    d.field("color", &UIWidget::color);
    d.field("raycastTarget", &UIWidget::raycast_target);
  }
};

}  // namespace hf
