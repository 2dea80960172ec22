// The player's side of a blow: a red flash, a blur pulse and a kick of the view that pass,
// and at death the view dropping to the floor.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/render/blur.h"
#include "monsters/player_hit_feedback.h"
#include "support/harness.h"

namespace {

TEST(HitFeedback, ABlowFlashesBlursAndKicksTheViewForAMomentAndDeathDropsIt) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [20, 1, 20]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
)");
  h.frames(2);
  auto& body = *h.find("PlayerRig/Player");
  auto& feel = *body.get_component<game::PlayerHitFeedback>();
  auto& blur = *h.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Blur>();
  hf::Transform& camera = h.find("PlayerRig/View/PlayerCamera1")->transform();
  body.get_component<hf::PlayerDamageHandler>()->take_damage(30);
  h.frames(2);
  EXPECT_TRUE(feel.flashing());
  EXPECT_TRUE(blur.enabled());
  EXPECT_GT(hf::angle_between(camera.local_rotation(), hf::Quat(1, 0, 0, 0)), 2);
  h.run(1);
  EXPECT_FALSE(feel.flashing());
  EXPECT_FALSE(blur.enabled());
  EXPECT_LT(hf::angle_between(camera.local_rotation(), hf::Quat(1, 0, 0, 0)), 0.01f);
  EXPECT_EQ(camera.local_position(), hf::Vec3(0, 0, 0));

  body.get_component<hf::PlayerDamageHandler>()->take_damage(70);
  h.run(1);
  EXPECT_TRUE(feel.fallen());
  EXPECT_NEAR(camera.position().y, 1.6f - feel.fallDrop, 0.05f);
}

}  // namespace
