#pragma once
// Scene changes that only darken the screen, wait and load: the quit question's "no", the
// small waiting scenes between menus and the answers to the start-over question. One class;
// the table in timed_load.cpp gives each member's trigger, waits and scene.
#include "engine/core/registry.h"

namespace game {

struct TimedLoad : hf::Component {
  void on_start() override;
  void on_pointer_down() override;
  hf::Sequence change_scene();
};

}  // namespace game
