/*
 * Routes pointer events to widgets after physics, then opens the GUI pass, draws the widgets first
 * and resets the drawing state before each component. A widget that takes a press keeps that
 * pointer until release, wherever it moves.
 */
#include "engine/gui/gui_system.h"

#include "engine/gui/gui.h"
#include "engine/gui/ui_raycast.h"
#include "engine/input/input.h"

namespace hf {

GuiSystem::GuiSystem() { set_screen_press_test(gui::takes_press_at); }
GuiSystem::~GuiSystem() { set_screen_press_test(nullptr); }

void GuiSystem::after_physics() {
  for (const GuiPointer& p : gui_pointers(input())) {
    if (p.down)
      if (UIWidget* target = press_target_at(p.position)) {
        pressed_[p.id] = target;
        target->pointer_pressed(p);
      }
    auto it = pressed_.find(p.id);
    if (it == pressed_.end()) continue;
    UIWidget* target = it->second.get();
    // The widget can vanish while held; its entry is then dropped without a call.
    if (!target) {
      pressed_.erase(it);
    } else if (p.up) {
      // Erased before the call, so the handler runs with the press already forgotten. The flag is
      // true only if the release was not cancelled and the same widget is still the target there.
      pressed_.erase(it);
      target->pointer_released(p, !p.cancelled && press_target_at(p.position) == target);
    } else if (p.held && !p.down) {
      target->pointer_dragged(p);
    }
  }
}

void GuiSystem::gui_begin() {
  DrawList2D& list = screen_draw_list();
  list.clear();
  gui::begin_pass(list, gui_pointers(input()));
  draw_widgets(list);
}

void GuiSystem::before_gui(Component&) { gui::begin_component(); }

void GuiSystem::gui_end() { gui::end_pass(); }

}  // namespace hf
