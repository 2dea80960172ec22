#pragma once
// The one seeded random generator of the run.
#include <cstdint>
#include <random>

#include "engine/core/maths.h"

namespace hf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  int range(int a, int b);          // [a, b); a when b <= a
  float range(float a, float b);    // [a, b], both ends included
  float value() { return range(0.f, 1.f); }
  Quat rotation();

 private:
  std::mt19937_64 gen_;
};

int random_int(int a, int b);
float random_float(float a, float b);
float random_value();
Quat random_rotation();

}  // namespace hf
