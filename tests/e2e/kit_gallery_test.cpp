// The kit's showcase as the player arrives: standing on the yard's ground, not fallen through
// it (the ground is a surface, so a start under it would drop the player out of the world),
// and walking straight on in by the open front doorway into the hall.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/kit/terrain.h"
#include "support/harness.h"

namespace {

TEST(KitGallery, ThePlayerLandsOnTheYardAndWalksInByTheFrontDoorway) {
  hf::testing::Harness game;
  game.start("KitGallery");
  game.run(1.5);
  auto* ground = game.find("Ground")->get_component<hf::Terrain>();
  hf::Vec3 feet = game.find("PlayerRig/Player")->transform().position();
  EXPECT_NEAR(feet.y, ground->height_at({feet.x, feet.z}), 0.1f) << "at " << feet.x << ", " << feet.z;

  game.script("0 key_down w");
  game.run(5);
  game.script("0 key_up w");
  game.frames(2);
  feet = game.find("PlayerRig/Player")->transform().position();
  EXPECT_GT(feet.z, 0.5f) << "stopped at " << feet.z << " on the way in";
  EXPECT_NEAR(feet.y, 0, 0.1f) << "on the hall's floor";
}

}  // namespace
