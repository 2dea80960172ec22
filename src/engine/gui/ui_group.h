#pragma once
// Widgets shown or hidden together: while a group's object is active and the group is
// enabled but not shown, nothing under its object is drawn or found by the UI ray, so a
// press there goes to what lies behind. A group decides in shown(), asked each time widgets
// are listed, so a press that makes a group show lands on it in the same frame.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class UIGroup : public Component {
 public:
  bool visible = true;

  virtual bool shown() const { return visible; }

  static void describe(Describe<UIGroup>& d) { d.field("visible", &UIGroup::visible); }
};

// True when a group at or above `object` (up to its canvas) hides it.
bool hidden_by_group(const GameObject& object);

}  // namespace hf
