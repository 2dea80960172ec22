#pragma once
// The GUI's part in the frame: after the physics steps it hands the pointer's presses, drags
// and let-goes to the UI widgets (so their clicks run with the other pointer events); in
// the GUI pass it clears the screen's 2D list, draws the widgets beneath everything, then
// gives each component's on_gui a fresh colour, depth and skin.
#include <cstdint>
#include <map>

#include "engine/core/engine.h"
#include "engine/gui/ui_widget.h"

namespace hf {

// While it exists, picking asks it whether a press belongs to the GUI (screen_takes_press).
class GuiSystem final : public EngineSystem {
 public:
  GuiSystem();
  ~GuiSystem() override;
  void after_physics() override;
  void gui_begin() override;
  void before_gui(Component&) override;
  void gui_end() override;
  void scene_unloading(Scene&) override { pressed_.clear(); }

 private:
  std::map<std::int64_t, Ref<UIWidget>> pressed_;  // the widget each held pointer pressed
};

}  // namespace hf
