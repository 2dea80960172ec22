// The NPC kit's arena behind the test room: its player shoots and marks the walls, its HUD
// shows the kit's health, and the platform is reached over the jump link.
#include <gtest/gtest.h>

#include "e2e/walk_up.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gui/ui_group.h"
#include "engine/gui/ui_label.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/rigidbody.h"
#include "npc/advanced_ai_companion.h"
#include "npc/kit_character.h"
#include "npc/player_health.h"
#include "support/harness.h"

namespace {

class Arena : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  hf::testing::WalkUp walk{game};
  void SetUp() override {
    game.start("Level1-Test2");
    game.run(0.5);
  }
  int decals() {
    hf::GameObject* folder = game.find("Decals");
    return folder ? static_cast<int>(folder->children().size()) : 0;
  }
};

TEST_F(Arena, AClickShootsWhereTheViewLooksAndLeavesOneMarkOnTheWall) {
  game.script("0 pointer_move 640 360");  // the pointer's first move turns the view: before standing
  game.frames(2);
  walk.stand(0, 1.5f, -90);  // in the room, facing its left wall, 4 m off
  ASSERT_EQ(decals(), 0);
  game.script("0 pointer_down 640 360\n0.05 pointer_up 640 360");
  game.run(1);
  ASSERT_EQ(decals(), 1);
  hf::Vec3 mark = game.find("Decals")->children()[0]->transform().position();
  EXPECT_NEAR(mark.x, -3.9f, 0.1f);  // on the wall's face
  EXPECT_NEAR(mark.z, 1.5f, 0.3f);
}

TEST_F(Arena, TheHudShowsTheKitsHealth) {
  hf::GameObject& player = *game.find("PlayerRig/Player");
  auto& label = *game.find("PlayerRig/Hud/Health")->get_component<hf::UILabel>();
  EXPECT_EQ(label.text, "100");
  hf::send_message(player, "SubtractHealth", 37.5f);
  game.frames(2);
  EXPECT_EQ(label.text, "63");
  hf::send_message(player, "SubtractHealth", 100.0f);
  game.frames(2);
  EXPECT_EQ(label.text, "0");
}

// The spider table wakes for the player at it alone: the kit characters' spheres reaching its
// zone from across the arena left it on, and every click brought spiders.
TEST_F(Arena, OnlyThePlayerAtTheSpiderTableSwitchesItOn) {
  game.run(3);
  EXPECT_FALSE(game.find("SpiderTable")->active_self());
  walk.stand(7.6f, -7, 90);
  EXPECT_TRUE(game.find("SpiderTable")->active_self());
}

TEST_F(Arena, ThePlatformIsReachedOnlyOverTheJumpLink) {
  auto* nav = hf::NavigationSystem::find();
  ASSERT_NE(nav, nullptr);
  hf::NavPath up = nav->find_path({0, 0, -14}, {6, 1.2f, -20.5f});
  ASSERT_EQ(up.status, hf::NavPathStatus::complete);
  hf::Vec3 foot = game.find("Arena/JumpLink")->transform().position();
  bool via_link = false;
  for (hf::Vec3 c : up.corners) via_link |= glm::distance(c, foot) < 0.6f;
  EXPECT_TRUE(via_link) << "the only way up is the link";
}

}  // namespace

namespace {

// A phone commands the companion with the two buttons, as the keys do.
TEST_F(Arena, TheFollowAndStayButtonsCommandTheCompanion) {
  auto& buddy = *game.find("Companion")->get_component<game::AdvancedAiCompanion>();
  walk.stand(-0.5f, -1.5f, 180);  // in the test room, 2.3 m from it
  walk.tap_widget("PlayerRig/Hud/Follow");
  EXPECT_TRUE(buddy.following());
  walk.stand(2, -18, 0);
  game.run(7);
  EXPECT_LT(glm::distance(game.find("Companion")->transform().position(), hf::Vec3(2, 0, -18)), 3.0f);
  walk.tap_widget("PlayerRig/Hud/Stay");
  EXPECT_FALSE(buddy.following());
}

// On the desktop the two command buttons are away and their keys' caps stand in their places;
// a finger brings the buttons back.
TEST_F(Arena, TheCommandButtonsAreTouchOnlyWithTheirKeyCapsOnTheDesktop) {
  auto shown = [&](const char* path) { return !hf::hidden_by_group(*game.find(std::string("PlayerRig/Hud/") + path)); };
  auto on = [&](const char* path) { return game.find(std::string("PlayerRig/Hud/KeyHints/") + path)->active_in_hierarchy(); };
  game.key_tap("w");
  game.frames(2);
  EXPECT_FALSE(shown("Follow"));
  EXPECT_FALSE(shown("Stay"));
  ASSERT_TRUE(on("Follow") && on("Stay"));
  EXPECT_EQ(game.find("PlayerRig/Hud/KeyHints/Follow")->get_component<hf::UILabel>()->text, "F");
  EXPECT_EQ(game.find("PlayerRig/Hud/KeyHints/Stay")->get_component<hf::UILabel>()->text, "G");
  game.script("0 touch_down 3 900 500\n0.05 touch_up 3");
  game.run(0.1);
  EXPECT_TRUE(shown("Follow"));
  EXPECT_TRUE(shown("Stay"));
  EXPECT_FALSE(on("Follow") || on("Stay"));
}

}  // namespace

namespace {

// Everyone in the arena struck down at once: the frames go on, the ragdolls come to rest on the
// floor, the fading bodies are gone, and the player still walks.
TEST_F(Arena, OnceEveryKitCharacterIsDeadTheArenaPlaysOnAndTheRagdollsRest) {
  game.run(1);
  std::vector<hf::GameObject*> kit;
  game.engine().scene().for_each_object([&](hf::GameObject& o) {
    if (o.get_component<game::KitCharacter>()) kit.push_back(&o);
  });
  ASSERT_EQ(kit.size(), 6u);
  for (hf::GameObject* o : kit) hf::send_message(*o, "GotHit", 1000.0f);
  game.run(10);
  int ragdoll_bodies = 0;
  game.engine().scene().for_each_object([&](hf::GameObject& o) {
    if (auto* k = o.get_component<game::KitCharacter>()) {
      EXPECT_LE(k->health(), 0) << o.name() << " still stands";
    }
    if (o.parent() && o.parent()->name() == "Ragdoll")
      if (auto* body = o.get_component<hf::Rigidbody>()) {
        ++ragdoll_bodies;
        EXPECT_LT(glm::length(body->velocity()), 0.2f) << o.name();
        EXPECT_GT(o.transform().position().y, -0.05f) << o.name();
      }
  });
  EXPECT_EQ(ragdoll_bodies, 30) << "the melee enemy, the aggressive NPC and the companion die into ragdolls";
  for (const char* faded : {"Gunner", "Defender", "Bystander"}) EXPECT_EQ(game.find(faded), nullptr) << faded;
  hf::Vec3 from = game.find("PlayerRig/Player")->transform().position();
  game.script("0 key_down w\n1 key_up w");
  game.run(1.2);
  EXPECT_GT(game.find("PlayerRig/Player")->transform().position().z, from.z + 1);
}

}  // namespace
