#pragma once
// Skipping a cut-scene: holding Space, Enter, a gamepad's skip button or a finger on the screen
// for `hold_seconds` (a ring fills in the corner meanwhile) fast-forwards the scene: frames
// run unseen and unheard at the fixed frame time until the player has control again (its
// camera on and not frozen) or the scene changes, so every sequence, key write and load
// happens exactly as it would have. A scene that plays a cut-scene carries one at its root;
// while the player has control, or one of `notWhile` is shown (the pause menu, a choice the
// scene waits for), it does nothing, and a skip stops when one of them shows.
#include <vector>

#include "engine/core/registry.h"

namespace game {

struct CutSceneSkip : hf::Component {
  static constexpr double max_seconds = 600;
  float hold_seconds = 1;
  std::vector<hf::Ref<hf::GameObject>> notWhile;

  // How far the hold has got, 0..1.
  float held() const { return held_ / hold_seconds; }

  void on_frame() override;
  void on_gui() override;
  static void describe(hf::Describe<CutSceneSkip>& d) {
    d.field("hold_seconds", &CutSceneSkip::hold_seconds).above(0);
    d.field("notWhile", &CutSceneSkip::notWhile);
  }

 private:
  bool skippable() const;
  float held_ = 0;
};

}  // namespace game
