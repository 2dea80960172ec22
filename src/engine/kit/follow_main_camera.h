#pragma once
// Keeps its object over the main camera, `offset` metres from it in the world's axes and not
// turning: rain that falls wherever the player goes, a fog bank or a sky dome that never
// comes nearer.
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class FollowMainCamera : public Component {
 public:
  Vec3 offset{0, 0, 0};

  void on_late_frame() override;
  static void describe(Describe<FollowMainCamera>& d) { d.field("offset", &FollowMainCamera::offset); }
};

}  // namespace hf
