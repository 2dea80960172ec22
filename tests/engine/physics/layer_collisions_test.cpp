// A scene's layer rules: while any rule keeping two layers apart is enabled they stay apart.
#include "physics_fixture.h"

#include "engine/physics/layer_collisions.h"

namespace {

TEST_F(PhysicsTest, LayersKeptApartMeetAgainOnlyWhenTheLastRuleGoes) {
  start(R"(
objects:
  - {name: A, components: [{type: LayerCollisions, layers: [2], ignore: [2, 14]}]}
  - {name: B, components: [{type: LayerCollisions, layers: [2], ignore: [2]}]}
)");
  EXPECT_FALSE(hf::layers_collide(2, 2));
  EXPECT_FALSE(hf::layers_collide(14, 2));
  comp<hf::LayerCollisions>("A").set_enabled(false);
  EXPECT_FALSE(hf::layers_collide(2, 2));  // B still holds them apart
  EXPECT_TRUE(hf::layers_collide(2, 14));
  comp<hf::LayerCollisions>("B").set_enabled(false);
  EXPECT_TRUE(hf::layers_collide(2, 2));
}

}  // namespace
