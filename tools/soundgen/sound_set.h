#pragma once
// The game's sound set: each file, what it is, how loud its loudest moment is, and its recipe.
#include <functional>
#include <string>
#include <vector>

#include "recipes.h"

namespace soundgen {

struct SoundRecipe {
  std::string file;  // under content/sounds/
  std::string what;  // one line for the README
  double peak_db;    // the loudest sample, in dB below full scale
  bool loops;        // seamless end to start
  std::function<Take()> make;
};

const std::vector<SoundRecipe>& sound_set();

}  // namespace soundgen
