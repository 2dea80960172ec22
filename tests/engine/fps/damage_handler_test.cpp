// The player's health and the one death it leads to.
#include <gtest/gtest.h>

#include "engine/fps/player_damage_handler.h"
#include "fps_world.h"

using fps_test::FpsWorld;
using fps_test::player_scene;

// Follows 100 points of health through two blows of 60: the first leaves 40, the second would
// reach -20 but stops at 0 and raises the death.
TEST(PlayerDamageHandler, HealthFallsWithEachBlowAndDeathIsRaisedOnce) {
  FpsWorld w(player_scene(R"(
  - {name: DeathExit, active: false}
)",
                          R"(      - type: PlayerDamageHandler
        onDeath: [{target: DeathExit, call: SetActive, arg: true}]
)"));
  auto& health = w.comp<hf::PlayerDamageHandler>("Player");
  EXPECT_EQ(health.health, 100);
  int deaths = 0;
  // Counts the event itself, while DeathExit shows that the call wired up in the scene goes out
  // too.
  auto counting = health.onDeath.add_listener([&] { ++deaths; });

  hf::DamageInfo claw{.amount = 60, .source = hf::Ref<hf::Transform>(&w.obj("Floor").transform()),
                      .kind = hf::DamageKind::melee};
  health.damage(claw);
  EXPECT_EQ(health.health, 40);
  EXPECT_FALSE(health.dead());
  EXPECT_FALSE(w.obj("DeathExit").active_self());

  health.damage({.amount = 0});
  health.damage({.amount = -30});  // nothing heals by being hit
  EXPECT_EQ(health.health, 40);

  health.damage(claw);
  EXPECT_EQ(health.health, 0);
  EXPECT_TRUE(health.dead());
  EXPECT_TRUE(w.obj("DeathExit").active_self());
  EXPECT_EQ(deaths, 1);

  // Switched off by hand so that a second death would show: the event would turn it on again. Both
  // ways of hurting the player are then tried on the dead one.
  w.obj("DeathExit").set_active(false);
  health.damage(claw);
  health.take_damage(10);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(w.obj("DeathExit").active_self());
  EXPECT_EQ(health.health, 0);
}

TEST(PlayerDamageHandler, ScenesCanHurtThePlayerByName) {
  FpsWorld w(player_scene("", "      - {type: PlayerDamageHandler, health: 30}\n"));
  auto& health = w.comp<hf::PlayerDamageHandler>("Player");
  // The operation is looked up by its text name, as a scene's event would name it.
  ASSERT_TRUE(hf::invoke_operation(health, "TakeDamage", hf::Value(25)));
  EXPECT_EQ(health.health, 5);
}
