#pragma once
// The root of a set of UI widgets drawn over the whole screen (its objects sit on layer 5,
// "UI"). Canvases with a higher sort order are drawn over lower ones; equal orders keep the
// scene's order. All widgets are drawn beneath every immediate-mode GUI drawing.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class Canvas : public Component {
 public:
  int sort_order = 0;

  static void describe(Describe<Canvas>& d) { d.field("sortOrder", &Canvas::sort_order); }
};

}  // namespace hf
