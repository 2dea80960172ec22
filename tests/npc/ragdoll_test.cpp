// The kit's greybox ragdoll: copied at a pose and a size, it falls in one piece and rests.
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "support/harness.h"

namespace {

TEST(Ragdoll, CopiedTiltedAndScaledItFallsInOnePieceAndComesToRest) {
  hf::testing::Harness game;
  game.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [30, 1, 30]}]
)");
  auto prefab = hf::Assets::instance().load<hf::Prefab>("prefabs/npc/ragdoll.prefab");
  ASSERT_TRUE(prefab);
  const float size = 1.3f;
  hf::GameObject* doll = game.engine().instantiate(*prefab, {0, 0, 0}, hf::euler({12, 0, 0}));
  ASSERT_NE(doll, nullptr);
  doll->transform().set_local_scale({size, size, size});
  game.run(5);

  auto bodies = doll->get_components_in_children<hf::Rigidbody>();
  ASSERT_EQ(bodies.size(), 10u);
  for (auto* b : bodies) {
    EXPECT_GT(b->transform().position().y, 0.0f) << b->object().name();  // none sank through
    EXPECT_LT(glm::length(b->velocity()), 0.1f) << b->object().name();   // at rest
  }
  for (auto* j : doll->get_components_in_children<hf::Joint>()) {
    EXPECT_TRUE(j->is_active_constraint()) << j->object().name();
    // Each limb still hangs where its joint holds it: the anchor, seen from both bodies.
    hf::Vec3 from_limb = j->transform().transform_point(j->anchor);
    hf::GameObject& other = j->connectedBody->object();
    hf::Vec3 limb_rest = j->transform().position();
    EXPECT_LT(glm::distance(from_limb, other.transform().position()), 0.7f * size) << j->object().name();
    EXPECT_LT(glm::distance(limb_rest, other.transform().position()), 0.8f * size) << j->object().name();
  }
  // It lies on the floor rather than standing.
  EXPECT_LT(doll->transform().find("Torso")->position().y, 0.5f * size);
}

}  // namespace
