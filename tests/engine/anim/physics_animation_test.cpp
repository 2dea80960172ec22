// A clip played in the physics step drives the dynamic bodies it poses: a dying body eases
// into its death clip from the pose it had, follows it, and once it ends falls on limp from
// the clip's own motion.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "support/scene_text.h"

namespace {

constexpr double kStep = 0.02;  // one physics step a frame

// The torso sinks from 1.5 m to 0.5 m, 1 m to the side of where it stands, over one second.
std::shared_ptr<hf::AnimationClip> sinking_clip() {
  auto clip = std::make_shared<hf::AnimationClip>();
  clip->name = "slump";
  clip->length = 1;
  clip->tracks.push_back({"Torso", {{0, {1, 1.5f, 0}}, {1, {1, 0.5f, 0}}}, {}, {}});
  return clip;
}

class PhysicsAnimation : public hf::test::SceneTest {
 protected:
  PhysicsAnimation() {
    engine.add_system(std::make_unique<hf::AnimationSystem>());
    engine.add_system(std::make_unique<hf::PhysicsSystem>());
    start(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [20, 1, 20]}]
  - name: Doll
    components:
      - {type: Animation, play_automatically: false, animate_physics: true}
    children:
      - name: Torso
        position: [0, 1.5, 0]
        components:
          - {type: BoxCollider, size: [0.4, 0.6, 0.2]}
          - {type: Rigidbody, mass: 10}
)");
    engine.step_frame(kStep);
    auto& anim = *obj("Doll").get_component<hf::Animation>();
    anim.add_clip(sinking_clip(), "DeathAnimation");
    anim.cross_fade("DeathAnimation", 0.5f);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame(kStep);
  }
  hf::Vec3 torso() { return obj("Doll/Torso").transform().position(); }
  hf::Rigidbody& body() { return *obj("Doll/Torso").get_component<hf::Rigidbody>(); }
};

TEST_F(PhysicsAnimation, ABodyEasesIntoTheClipFollowsItAndGoesLimpWhenItEnds) {
  steps(5);  // a fifth of the fade: on the way from where it stood to the clip's pose
  EXPECT_GT(torso().x, 0.05f);
  EXPECT_LT(torso().x, 0.6f);

  steps(35);  // 0.8 s in: the clip holds it against gravity, on its track
  EXPECT_NEAR(torso().x, 1.0f, 0.05f);
  EXPECT_NEAR(torso().y, 1.5f - 0.8f, 0.08f);
  EXPECT_NEAR(body().velocity().y, -1.0f, 0.5f);  // the clip's own sinking speed

  steps(12);  // just past the end: free, falling on from the clip's speed, not a second of gravity
  EXPECT_FALSE(obj("Doll").get_component<hf::Animation>()->is_playing());
  EXPECT_LT(glm::length(body().velocity()), 3.0f);

  steps(150);  // it drops the last bit and rests on the floor, where the clip left it
  EXPECT_NEAR(torso().x, 1.0f, 0.1f);
  EXPECT_GT(torso().y, 0.05f);
  EXPECT_LT(torso().y, 0.45f);
  EXPECT_LT(glm::length(body().velocity()), 0.1f);
}

}  // namespace
