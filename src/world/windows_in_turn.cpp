/*
 * Lights windows one by one from a coroutine started in on_start, then destroys its own object.
 * The registered type name picks a table of pauses, and that table's length decides how many of
 * the twelve references are used.
 */
#include "world/windows_in_turn.h"

#include <vector>

#include "engine/core/engine.h"
#include "world/family.h"

namespace game {

namespace {
// Seconds after each window before the next; the last window has none.
const std::vector<double> okna = {0.5, 0.5};
const std::vector<double> steklo_b = {0.5, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 1, 0.5};

const std::vector<double>& pauses_of(std::string_view member) { return member == "Okna" ? okna : steklo_b; }
}  // namespace

void WindowsInTurn::on_start() { start_sequence(light_up()); }

hf::Sequence WindowsInTurn::light_up() {
  using Window = hf::Ref<hf::GameObject> WindowsInTurn::*;
  static const Window windows[] = {&WindowsInTurn::Okno1,  &WindowsInTurn::Okno2,  &WindowsInTurn::Okno3,
                                   &WindowsInTurn::Okno4,  &WindowsInTurn::Okno5,  &WindowsInTurn::Okno6,
                                   &WindowsInTurn::Okno7,  &WindowsInTurn::Okno8,  &WindowsInTurn::Okno9,
                                   &WindowsInTurn::Okno10, &WindowsInTurn::Okno11, &WindowsInTurn::Okno12};
  const std::vector<double>& pauses = pauses_of(type_name());
  // One pass more than there are pauses: Okna's two light three windows at about 0, 0.5 and 1 s. A
  // table of more than eleven would index past the array.
  for (size_t i = 0; i <= pauses.size(); ++i) {
    // An empty reference is skipped but its pause still runs, so the later windows keep their
    // times.
    if (auto& window = this->*windows[i]) window->set_active(true);
    if (i < pauses.size()) co_await hf::wait(pauses[i]);
  }
  hf::destroy(object());
}

[[maybe_unused]] static const bool registered =
    register_member<WindowsInTurn>("Okna", {"Okno1", "Okno2", "Okno3"}) &&
    register_member<WindowsInTurn>("StekloB", {"Okno1", "Okno2", "Okno3", "Okno4", "Okno5", "Okno6", "Okno7",
                                               "Okno8", "Okno9", "Okno10", "Okno11", "Okno12"});

}  // namespace game
