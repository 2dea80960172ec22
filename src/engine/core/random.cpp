/*
 * Draws integers, floats and rotations from one seeded generator. The free functions use the
 * current engine's instance, so each call advances a sequence shared with its other users, and an
 * added draw shifts later results.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace hf {

int Random::range(int a, int b) {
  if (b <= a) return a;
  // The distribution includes both its ends, hence b - 1.
  return std::uniform_int_distribution<int>(a, b - 1)(gen_);
}

float Random::range(float a, float b) {
  if (b < a) std::swap(a, b);
  // 24 bits of mantissa, scaled so both ends can come up.
  std::uint64_t r = gen_() >> 40;
  // The shift leaves 0 to 2^24 - 1, so the largest draw divides to exactly 1 and returns b.
  return a + (b - a) * static_cast<float>(static_cast<double>(r) / static_cast<double>((1u << 24) - 1));
}

Quat Random::rotation() { return euler(range(0.f, 360.f), range(0.f, 360.f), range(0.f, 360.f)); }

int random_int(int a, int b) { return Engine::current().random().range(a, b); }
float random_float(float a, float b) { return Engine::current().random().range(a, b); }
float random_value() { return Engine::current().random().value(); }
Quat random_rotation() { return Engine::current().random().rotation(); }

}  // namespace hf
