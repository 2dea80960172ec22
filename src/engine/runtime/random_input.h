#pragma once
// Plays a restless player from a seed, for soak runs: keys held for random lengths (the
// play keys more often than the rest), the mouse swept and pressed anywhere, and clicks on
// whatever can be clicked (an active object with a collider, a widget that takes presses).
// The same seed and the same world give the same input, so a run it breaks can be repeated.
#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include "engine/input/input.h"
#include "engine/input/script_host.h"

namespace hf {

class Scene;

class RandomInput {
 public:
  explicit RandomInput(std::uint64_t seed);

  // Once a frame, after Input::begin_frame(): lets go of what was held long enough, then
  // presses, moves and clicks.
  void update(const Scene& scene, Input& input, ScriptHost& host);

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
  void release_due(Input& input, ScriptHost& host);
  void press_a_key(Input& input);
  void sweep_the_mouse(Input& input);
  void click_something(const Scene& scene, Input& input, ScriptHost& host);

  std::mt19937_64 gen_;
  std::map<KeyCode, int> held_;        // keys down, with the frames left to hold them
  int button_frames_ = 0;              // frames left on a pointer press
  int button_ = 0;                     // the button of that press
  std::optional<ClickTarget> direct_;  // a press handed straight to its object
  Vec2 pointer_{640, 360};
};

}  // namespace hf
