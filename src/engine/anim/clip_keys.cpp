#include "engine/anim/clip_keys.h"

#include <algorithm>

namespace hf {

namespace {

// The keys either side of `time` and how far it is from the first to the second.
template <class V, class Blend>
V sample(const std::vector<Key<V>>& keys, float time, Blend blend) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key<V>& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 1.0f;
  return blend(prev->value, next->value, f);
}

}  // namespace

Vec3 sample_keys(const std::vector<Vec3Key>& keys, float time) {
  return sample(keys, time, [](Vec3 a, Vec3 b, float f) { return a + (b - a) * f; });
}

Quat sample_keys(const std::vector<QuatKey>& keys, float time) {
  return sample(keys, time, [](Quat a, Quat b, float f) { return slerp(a, b, f); });
}

}  // namespace hf
