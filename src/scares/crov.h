/*
 * Shows one object after a fixed delay, from a sequence begun in on_start.
 */
#pragma once
// Blood: 3 s after start `Crov` shows.
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct Crov : hf::Component {
  // Named apart from the struct, while describe publishes it as "Crov".
  hf::Ref<hf::GameObject> Crov_;
  void on_start() override { start_sequence(show()); }
  static void describe(hf::Describe<Crov>& d) { d.field("Crov", &Crov::Crov_); }

 private:
  hf::Sequence show() {
    co_await hf::wait(3);
    if (Crov_) Crov_->set_active(true);
  }
};

}  // namespace game
