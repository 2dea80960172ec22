#pragma once
// Checkpoint writers: when their object first wakes they record the checkpoint Continue
// resumes from ("Level"), and some reset the notes and pick-ups of the levels behind it.
// One class; the table in checkpoint.cpp lists each member's writes in order.
#include "engine/core/registry.h"

namespace game {

struct Checkpoint : hf::Component {
  void on_start() override;
};

}  // namespace game
