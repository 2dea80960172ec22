#pragma once
// Feeds the speed the monster walks at to its animator's float parameter `velocityName`:
// the way it went since the end of the last frame over the frame's time.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace game {

class MonsterAnimatorController final : public hf::Component {
 public:
  std::string velocityName = "Velocity";

  void on_create() override;
  void on_late_frame() override;

  static void describe(hf::Describe<MonsterAnimatorController>& d) {
    d.field("velocityName", &MonsterAnimatorController::velocityName);
  }

 private:
  hf::Ref<hf::Animator> animator;
  hf::Vec3 lastPosition{0, 0, 0};
};

}  // namespace game
