#pragma once
// Finding the UI widgets of the running scene: in drawing order for the GUI pass, and under
// a screen point for the pointer.
#include <vector>

#include "engine/gui/ui_widget.h"

namespace hf {

struct UIHit {
  UIWidget* widget = nullptr;
  GameObject* object = nullptr;
};

struct PlacedWidget {
  UIWidget* widget = nullptr;
  Rect rect;  // on screen, in GUI pixels
};

// Every live widget under an active canvas and no hiding group, with its rectangle, back to
// front (as below).
std::vector<PlacedWidget> placed_widgets();

// Every live widget under an active canvas and no hiding group, back to front: canvases by
// sort order, each canvas's objects parents before children, a nested canvas on its own.
std::vector<UIWidget*> widgets_in_draw_order();

// The widgets that catch the pointer at `gui_point` (pixels from the top left), the topmost
// first.
std::vector<UIHit> ui_raycast(Vec2 gui_point);

// The widget that takes a press at `gui_point`: from the topmost widget there up through its
// parents, the first that answers presses; nullptr when the topmost widget has none above it.
UIWidget* press_target_at(Vec2 gui_point);

void draw_widgets(DrawList2D& list);

}  // namespace hf
