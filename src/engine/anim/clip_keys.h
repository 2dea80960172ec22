#pragma once
// Key frames of one animated property: positions and scales as vectors, rotations as
// quaternions. Between keys a curve interpolates (linearly, or along the shorter arc for
// rotations); outside them it holds its end values. Empty curves are not sampled.
#include <vector>

#include "engine/core/maths.h"

namespace hf {

template <class V>
struct Key {
  float time = 0;
  V value{};
};
using Vec3Key = Key<Vec3>;
using QuatKey = Key<Quat>;

Vec3 sample_keys(const std::vector<Vec3Key>& keys, float time);
Quat sample_keys(const std::vector<QuatKey>& keys, float time);

}  // namespace hf
