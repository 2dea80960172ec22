// What the levels' monsters carry beyond the kill: level 2's door that opens for the janitor,
// the fuel puddle that burns level 5's worker, the tripwire that tells level 10's subject where the player is, level 8's ghost
// flickering.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "monsters/damage_sensor.h"
#include "monsters/monster_ai.h"
#include "support/harness.h"
#include "world/toggle_door.h"

namespace {

// Fresh for each test. start() runs the level's opening for the given seconds, then puts the
// player at the x and z of the named wake object with y at 0, and gives that object 0.2 s to act
// before the test goes on.
struct LevelMonster : ::testing::Test {
  void start(const char* level, double opening, const char* wake) {
    h.start(level);
    h.run(opening);
    hf::Vec3 corner = h.find(wake)->transform().position();
    h.find("PlayerRig/Player")->transform().set_position({corner.x, 0, corner.z});
    h.run(0.2);
  }
  hf::testing::Harness h;
};

TEST_F(LevelMonster, TheJanitorsRoundOpensTheMonsterDoorAndItShutsBehindHim) {
  start("Level2", 2, "JanitorWake");
  h.find("PlayerRig/Player")->transform().set_position({3.5f, 0, -1.5f});  // out of his way
  auto& door = *h.find("BeastDoor/MonsterVolume")->get_component<game::ToggleDoor>();
  bool opened = false;
  // Up to 1200 frames, 20 s at 60 a second. The door may well start shut, so opened latches once
  // it has been seen open, and only a shut door after that ends the loop early.
  for (int i = 0; i < 60 * 20 && !(opened && door.dclosed); ++i) {
    h.frames(1);
    opened |= !door.dclosed;
  }
  EXPECT_TRUE(opened);
  EXPECT_TRUE(door.dclosed);
}

TEST_F(LevelMonster, TheWorkerBurnsInTheFuelPuddle) {
  start("Level5", 7.1, "WorkerWake");
  ASSERT_TRUE(h.find("Worker")->active_self());
  EXPECT_FALSE(h.find("FuelFire")->active_self());
  hf::GameObject* worker = h.find("Worker");
  // Dropped straight onto the puddle instead of lured there. The two checks above fix the state
  // before, so the vanished worker and the lit fire must come from the 0.2 s that follow.
  worker->transform().set_position(h.find("FuelPuddle")->transform().position());
  h.run(0.2);
  EXPECT_FALSE(worker->active_self());
  EXPECT_TRUE(h.find("FuelFire")->active_self());
}

TEST_F(LevelMonster, TheTripwireSendsTheSubjectAfterThePlayer) {
  start("Level10", 0.5, "SubjectWake");
  auto* ai = h.find("Subject")->get_component<game::AI::MonsterAI>();
  auto* harm = h.find("Subject")->get_component<game::Sensors::DamageSensor>();
  hf::GameObject* told = nullptr;
  // Keeps the object the sensor last reported. It stays null if the event never fires, which fails
  // the comparison below.
  auto token = harm->onDamage.add_listener([&](game::Sensors::DamageSensorDataProvider* p) { told = &p->object(); });
  // Half a metre under the wire's own position: a wire at y 0.5 puts the player at 0.
  h.find("PlayerRig/Player")->transform().set_position(h.find("Tripwire")->transform().position() -
                                                      hf::Vec3{0, 0.5f, 0});
  h.run(0.1);
  EXPECT_EQ(told, h.find("PlayerRig/Player"));
  EXPECT_EQ(ai->currentAction, "MoveToTarget");
}

TEST_F(LevelMonster, TheGhostsBodyFlickers) {
  start("Level8", 0.5, "GhostWake");
  auto* body = h.find("Ghost/Figure/Body/Mesh")->get_component<hf::SkinnedMeshRenderer>();
  int shown = 0;
  // Each frame with the renderer on adds one. A body always drawn gives 100 and one never drawn
  // gives 0, so both fail; 26 to 74 passes.
  for (int i = 0; i < 100; ++i) {
    h.frames(1);
    shown += body->enabled();
  }
  EXPECT_GT(shown, 25);
  EXPECT_LT(shown, 75);
}

}  // namespace
