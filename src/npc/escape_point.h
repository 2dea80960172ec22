#pragma once
// Where a kit character runs to, away from what it fears: seven points `distance` off in its
// own axes (straight back, left, right, front right, back right, front left, back left; never
// straight ahead) and the point it last ran to, tried from a random one of the eight, each at
// most once. The first that `reachable` accepts is the answer; none when no candidate is.
#include <functional>
#include <optional>

#include "engine/core/maths.h"

namespace hf {
class Transform;
}

namespace game {

std::optional<hf::Vec3> escape_point(const hf::Transform& from, float distance, hf::Vec3 last,
                                     const std::function<bool(hf::Vec3)>& reachable);

}  // namespace game
