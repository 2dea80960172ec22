// The monster's behaviour on a small yard: its routes, and the modes its senses and health
// drive it through (the reactions are called as the sensors' lists would call them).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/nav/nav_agent.h"
#include "monsters/destructable.h"
#include "monsters/monster_ai.h"
#include "monsters/monster_animator_controller.h"
#include "monsters/regenerator.h"
#include "sense_log.h"
#include "support/harness.h"

namespace {

using game::AI::MonsterAI;
using game::Decorations::Destructable;
using hf::Vec3;

// A 20 x 20 m yard, three waypoints in a row and a monster at the west end; the prey carries
// the player's providers and damage handler, and no collider, so only the test moves it.
constexpr const char* kYard = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{{type: BoxCollider, size: [20, 1, 20]}}]
  - {{name: W0, position: [-6, 0, 6], components: [{{type: Waypoint}}]}}
  - {{name: W1, position: [0, 0, 6], components: [{{type: Waypoint}}]}}
  - {{name: W2, position: [6, 0, 6], components: [{{type: Waypoint}}]}}
  - name: Prey
    position: [8, 0, -8]
    components:
      - {{type: VisualSensorDataProvider, visibilityPoints: [[0, 1.6, 0]]}}
      - {{type: TouchSensorDataProvider}}
      - {{type: DamageSensorDataProvider}}
      - {{type: PlayerDamageHandler, health: 100}}
  - name: Monster
    position: [-6, 0, -6]
    components:
      - {{type: NavMeshAgent, speed: 2, acceleration: 20, angularSpeed: 720}}
      - {{type: Destructable}}
      - type: MonsterAI
        enabled: {enabled}
        movementType: Circular
        minPatroolDelay: 0.1
        maxPatroolDelay: 0.2
        visibleStoppingDistance: 0.5
        attackDistance: 1
        damage: 30
        localWaypoints: [W0, W1, W2]
{extra}
)";

// Holds one harness with the yard scene and looks its objects up by name on each call, so the
// helpers stay valid when a test starts the scene again or destroys something. The sensors aren't
// in the scene: tests call the monster's reactions directly and then run frames to watch
// currentAction, speed and health change.
class Monster : public ::testing::Test {
 protected:
  // With enabled false the monster's own patrol stays off and a test can step the route by hand.
  // The one frame run here lets the components start, so an enabled monster is already patrolling
  // on return.
  void start(bool enabled = true, const std::string& extra = "") {
    h.start_text(fmt::format(kYard, fmt::arg("enabled", enabled ? "true" : "false"), fmt::arg("extra", extra)));
    h.frames(1);
  }
  MonsterAI& ai() { return *h.find("Monster")->get_component<MonsterAI>(); }
  hf::NavMeshAgent& agent() { return *h.find("Monster")->get_component<hf::NavMeshAgent>(); }
  Destructable& health() { return *h.find("Monster")->get_component<Destructable>(); }
  Vec3 monster() { return h.find("Monster")->transform().position(); }
  hf::GameObject& prey() { return *h.find("Prey"); }
  hf::PlayerDamageHandler& prey_health() { return *prey().get_component<hf::PlayerDamageHandler>(); }
  template <class P>
  P* provider() { return prey().get_component<P>(); }
  // Runs until the monster's current action is `action` (true) or `seconds` pass.
  bool run_until(const std::string& action, double seconds) {
    // The action is checked before a frame is run, so this returns at once if the monster is
    // already in it. To catch a return to an action, wait for the one in between first.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (ai().currentAction == action) return true;
      h.frames(1);
    }
    // Catches an action that began in the last frame run.
    return ai().currentAction == action;
  }
  hf::testing::Harness h;
};

// ---------------------------------------------------------------- routes

TEST_F(Monster, CircularAndPingPongRoutesVisitTheirWaypointsInOrder) {
  // The visits are the indices after each step, counted from a route that starts at 0.
  struct Case {
    MonsterAI::WaypointMovementType type;
    int waypoints;
    std::vector<int> visits;
  };
  using T = MonsterAI::WaypointMovementType;
  for (const Case& c : {Case{T::Circular, 1, {0, 0, 0}}, Case{T::Circular, 2, {1, 0, 1, 0}},
                        Case{T::Circular, 3, {1, 2, 0, 1, 2, 0}}, Case{T::Circular, 4, {1, 2, 3, 0, 1}},
                        Case{T::PingPong, 1, {0, 0, 0}}, Case{T::PingPong, 2, {1, 0, 1, 0}},
                        Case{T::PingPong, 3, {1, 2, 1, 0, 1, 2}},
                        Case{T::PingPong, 4, {1, 2, 3, 2, 1, 0, 1}}}) {
    SCOPED_TRACE(fmt::format("{} over {}", int(c.type), c.waypoints));
    // The monster is off, so nothing but the calls below moves the route on. The added waypoint
    // goes in as an argument rather than through the format text, so its braces are single.
    start(false, "  - {name: W3, position: [6, 0, 0], components: [{type: Waypoint}]}");
    ai().movementType = c.type;
    // Fits the list to the case, shorter or longer than the three in the scene, before each place
    // is filled.
    ai().localWaypoints.resize(static_cast<size_t>(c.waypoints), {});
    for (int i = 0; i < c.waypoints; ++i)
      ai().localWaypoints[i] = hf::Ref<game::AI::Waypoint>(
          h.find(fmt::format("W{}", i))->get_component<game::AI::Waypoint>());
    std::vector<int> visits;
    for (size_t i = 0; i < c.visits.size(); ++i) {
      ai().GetNextWaypoint(false);
      visits.push_back(ai().current_waypoint_index());
    }
    // Over three waypoints from index 0, a circular route gives 1, 2, 0 and starts again, while a
    // ping-pong one turns at the end: 1, 2, 1, 0, 1. With a single waypoint both stay at 0.
    EXPECT_EQ(visits, c.visits);
  }
}

TEST_F(Monster, ARouteThatShrinksUnderThePatrolStaysInRange) {
  start(false, "  - {name: W3, position: [6, 0, 0], components: [{type: Waypoint}]}");
  ai().movementType = MonsterAI::WaypointMovementType::PingPong;
  ai().localWaypoints.emplace_back(h.find("W3")->get_component<game::AI::Waypoint>());
  // Three steps go 1, 2, 3, which puts the index on the last waypoint, the one about to vanish.
  for (int i = 0; i < 3; ++i) ai().GetNextWaypoint(false);
  ASSERT_EQ(ai().current_waypoint_index(), 3);
  hf::destroy(*h.find("W3"));
  hf::destroy(*h.find("W2"));
  // Lets the two removals take effect, so index 3 now points past a route of two.
  h.frames(1);
  for (int i = 0; i < 4; ++i) {
    game::AI::Waypoint* w = ai().GetNextWaypoint(false);
    ASSERT_NE(w, nullptr);
    EXPECT_LT(ai().current_waypoint_index(), 2);
  }
}

TEST_F(Monster, ThePatrolWalksTheRouteInTurn) {
  start();
  EXPECT_EQ(ai().currentAction, "Patrool");
  // The first frame has already picked the next stop, so the patrol heads for W1 and not for W0.
  EXPECT_EQ(ai().current_waypoint_index(), 1);
  // W1 is about 13.4 m away, 6.7 seconds at speed 2, and the pause there is at most 0.2, so eight
  // seconds are enough to be on the way to W2.
  h.run(8);
  EXPECT_GT(ai().current_waypoint_index(), 1);  // W1 reached, on to W2
  EXPECT_LT(glm::distance(monster(), Vec3(6, 0, 6)), glm::distance(Vec3(-6, 0, -6), Vec3(6, 0, 6)));
}

// ---------------------------------------------------------------- modes

TEST_F(Monster, WithoutAnyWaypointItStandsUntilItSeesThePreyAndThenChases) {
  h.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [20, 1, 20]}]
  - name: Prey
    position: [5, 0, 0]
    components: [{type: VisualSensorDataProvider, visibilityPoints: [[0, 1.6, 0]]}]
  - name: Monster
    components:
      - {type: NavMeshAgent, speed: 2}
      - {type: MonsterAI}
)");
  h.run(2);
  // The height is taken from the agent, because that's what sets it; only x and z have to stay
  // put.
  EXPECT_EQ(monster(), Vec3(0, agent().next_position().y, 0));
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  EXPECT_EQ(ai().currentAction, "MoveToTarget");
  // Chasing adds presuitAdditionalSpeed to the agent's own speed of 2.
  EXPECT_FLOAT_EQ(agent().speed, 2 + ai().presuitAdditionalSpeed);
  h.run(1);
  EXPECT_GT(monster().x, 1);
}

TEST_F(Monster, ATouchMakesItRetreatAtChaseSpeedAndComeBackToWhereItWasTouched) {
  start();
  h.run(1);
  Vec3 touched = monster();
  ai().OnTouch(provider<game::Sensors::TouchSensorDataProvider>());
  EXPECT_TRUE(ai().runningAway);
  // The retreat keeps the patrol's action name, so runningAway is what tells them apart.
  EXPECT_EQ(ai().currentAction, "Patrool");
  EXPECT_FLOAT_EQ(agent().speed, 2 + ai().presuitAdditionalSpeed);
  ai().OnTouch(provider<game::Sensors::TouchSensorDataProvider>());  // retreating: nothing new
  // This has to come before the wait for the patrol: the action reads Patrool during the retreat,
  // and that wait would end at once.
  ASSERT_TRUE(run_until("MoveToPoint", 3.5));
  EXPECT_FALSE(ai().runningAway);
  ASSERT_TRUE(run_until("Patrool", 15));
  EXPECT_LT(glm::distance(monster(), touched), ai().attackDistance + 0.1f);
}

TEST_F(Monster, AStrikeDodgedInTheWindUpHurtsNothingAndTheNextWaitsForTheAttackDelay) {
  start();
  int hits = 0;
  auto token = ai().onHit.add_listener([&] { ++hits; });
  // Half a metre is inside the attack distance of 1, so sight leads straight to a strike.
  prey().transform().set_position(monster() + Vec3{0.5f, 0, 0});
  ai().retreatAfterHit = false;
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  h.frames(2);
  // onHit is raised as the strike begins, before any damage: the health is still 100 below
  // although one hit was counted.
  ASSERT_EQ(hits, 1);
  EXPECT_FALSE(ai().can_attack());
  prey().transform().set_position({8, 0, 8});  // away before the blow lands
  h.run(1.5);
  EXPECT_EQ(prey_health().health, 100);
  // Striking again: not before the delay since the first began.
  prey().transform().set_position(monster() + Vec3{0.5f, 0, 0});
  // About 1.5 seconds after the first strike began the delay is still running, so seeing the prey
  // in reach again raises no second hit. One more second is enough to end it.
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  h.frames(2);
  EXPECT_EQ(hits, 1);
  h.run(1);
  EXPECT_TRUE(ai().can_attack());
}

TEST_F(Monster, AStrikeThatLandsHurtsThePlayerByTheMonstersDamage) {
  start();
  ai().retreatAfterHit = true;
  prey().transform().set_position(monster() + Vec3{0.5f, 0, 0});
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  h.run(0.5);
  // One blow of 30 from 100; half a second is enough for the wind-up but not for a second blow.
  EXPECT_EQ(prey_health().health, 70);
  h.run(1.2);
  EXPECT_TRUE(ai().runningAway);  // the retreat after the strike
}

TEST_F(Monster, LosingSightItPursuesThenSearchesThenPatrols) {
  start();
  prey().transform().set_position({2, 0, -6});
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  h.run(0.5);
  ai().OnBecomeInvisible(provider<game::Sensors::VisualSensorDataProvider>());
  EXPECT_EQ(ai().currentAction, "OnInvisible");
  EXPECT_FLOAT_EQ(agent().stoppingDistance, ai().invisibleStoppingDistance);
  // The prey moves on after it was lost from sight. The search is expected at this new place, so
  // the pursuit must still follow the prey until its delay ends.
  prey().transform().set_position({6, 0, -2});
  // Stops a tenth of a second short of the delay, so the next two checks hold its end between 0.1
  // before and 0.4 after.
  h.run(ai().presuitEndDelay - 0.1);
  EXPECT_EQ(ai().currentAction, "OnInvisible");
  ASSERT_TRUE(run_until("MoveToPoint", 0.5));
  ASSERT_TRUE(run_until("MoveAround", 10));
  EXPECT_LT(glm::distance(monster(), Vec3(6, 0, -2)), ai().attackDistance + 0.1f);
  ASSERT_TRUE(run_until("Patrool", 15));
}

TEST_F(Monster, Below30HealthHearingStartsAFlightToTheFarthestWaypointAndSightDoesNotRestartIt) {
  start();
  // 25 is under the limit of 30, so a sound that would otherwise draw the monster makes it flee.
  health().SetHealthAmount(25);
  auto& voice = prey().add_component<probe::LoudThing>();
  ai().OnHearSomething(&voice);
  EXPECT_EQ(ai().currentAction, "RunAway");
  EXPECT_TRUE(ai().runningAway);
  h.frames(2);
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  ai().OnHearSomething(&voice);  // a flight under way is not started over
  EXPECT_EQ(ai().currentAction, "RunAway");
  ASSERT_TRUE(run_until("Patrool", 15));
  // From the west corner W0 is 12 m away, W1 about 13.4 and W2 about 17, so arriving near W2 shows
  // that the farthest was picked.
  EXPECT_LT(glm::distance(monster(), Vec3(6, 0, 6)), ai().attackDistance + 0.1f);  // W2 is farthest
  EXPECT_FALSE(ai().runningAway);
}

TEST_F(Monster, AFlightWithNoWaypointEndsAtOnceInThePatrol) {
  start();
  for (auto* w : {"W0", "W1", "W2"}) hf::destroy(*h.find(w));
  // The waypoints must really be gone before the hit, or the flight would still find somewhere to
  // go.
  h.frames(1);
  health().SetHealthAmount(20);
  ai().OnDamage(1.0f, Vec3{});
  h.frames(1);
  EXPECT_FALSE(ai().runningAway);
  EXPECT_EQ(ai().currentAction, "Patrool");
}

TEST_F(Monster, AHitToNothingEndsItsBehaviourAndTheRegeneratorDoesNotRaiseIt) {
  start();
  h.find("Monster")->add_component<game::Regenerator>().amount = 50;
  health().GetDamage(100, monster());
  // A full second gives the regenerator, set to 50, time to act; the health must stay at 0 all the
  // same.
  h.run(1);
  EXPECT_FALSE(ai().enabled());
  EXPECT_FALSE(agent().enabled());
  EXPECT_EQ(ai().currentAction, "");
  EXPECT_FLOAT_EQ(health().HealthAmount(), 0);
}

TEST_F(Monster, ThePreyDestroyedMidChaseEndsTheChaseAndTheFramesGoOn) {
  start();
  prey().transform().set_position({2, 0, -6});
  ai().retreatAfterHit = false;
  ai().OnBecomeVisible(provider<game::Sensors::VisualSensorDataProvider>());
  h.run(0.5);
  // Half a second into the chase the monster is still metres away, so the prey vanishes before a
  // strike could begin.
  hf::destroy(prey());
  h.run(2);
  EXPECT_NE(ai().currentAction, "DoApplyDamage");
  // A strike on the way when it went: treated as out of reach.
  h.run(3);
  // Getting here is the result: the frames after the loss ran without a crash.
  SUCCEED();
}

TEST(Destructable, HitsAreClampedAndTheDestroyingHitIsToldOnce) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Barrel
    components: [{type: Destructable, maxHealth: 50}]
)");
  auto& d = *h.find("Barrel")->get_component<Destructable>();
  int damaged = 0, destroyed = 0;
  auto t1 = d.onDamage.add_listener([&](float, Vec3) { ++damaged; });
  auto t2 = d.onDestroyed.add_listener([&](float, Vec3) { ++destroyed; });
  d.GetDamage(20, {});
  // 50 less 20 leaves 30, which is 60 percent of the maximum.
  EXPECT_FLOAT_EQ(d.currentHealthPercent, 60);
  d.GetDamage(500, {});
  EXPECT_FLOAT_EQ(d.currentHealthPercent, 0);
  EXPECT_TRUE(d.IsDestroyed());
  d.GetDamage(5, {});
  // The hit of 500 counts once and stops at zero. The hit of 5 on the destroyed object raises
  // neither event, so the totals stay at two and one.
  EXPECT_EQ(damaged, 2);
  EXPECT_EQ(destroyed, 1);
  d.SetHealthAmount(80);
  // 80 is cut to the maximum of 50, hence 100 percent and not 160.
  EXPECT_FLOAT_EQ(d.currentHealthPercent, 100);
  d.Restore();
  EXPECT_FLOAT_EQ(d.HealthAmount(), 50);
}

TEST(MonsterAnimatorController, AFrameOfNoTimeKeepsTheLastSpeed) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Figure
    components:
      - {type: Animator, controller: animators/figure.animator}
      - {type: MonsterAnimatorController}
)");
  auto& fig = *h.find("Figure");
  auto* animator = fig.get_component<hf::Animator>();
  h.frames(1);
  fig.transform().set_position({0.05f, 0, 0});
  h.frames(1);
  // 0.05 m in a sixtieth of a second is 3 metres per second.
  EXPECT_NEAR(animator->get_float("Velocity"), 3, 1e-3);
  fig.transform().set_position({0.1f, 0, 0});
  // The figure has moved another 0.05 m but no time passes, so a plain division would be by zero;
  // the value from the frame before has to stand.
  h.engine().step_frame(0.0);
  EXPECT_NEAR(animator->get_float("Velocity"), 3, 1e-3);
}

}  // namespace

namespace {

TEST(WaypointRegistry, HoldsTheLevelsWaypointsAndIsBuiltAgainInTheNextLevel) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - {name: A, components: [{type: Waypoint}]}
  - {name: B, components: [{type: Waypoint}]}
  - {name: Off, active: false, components: [{type: Waypoint}]}
)");
  // The waypoint on the inactive object isn't counted, which leaves A at 0 and B at 1.
  EXPECT_EQ(game::AI::Waypoint::WaypointsCount(), 2);
  EXPECT_EQ(&game::AI::Waypoint::GetWaypoint(1)->object(), h.find("B"));
  // An index outside the list, past the end or negative, gives null, so callers can ask without
  // checking the range first.
  EXPECT_EQ(game::AI::Waypoint::GetWaypoint(2), nullptr);
  EXPECT_EQ(game::AI::Waypoint::GetWaypoint(-1), nullptr);
  hf::destroy(*h.find("A"));
  h.frames(1);
  EXPECT_EQ(game::AI::Waypoint::WaypointsCount(), 1);
  // B was still registered when the scene changed, so a count of one with C at index 0 shows that
  // nothing was carried over.
  h.start_text("objects:\n  - {name: C, components: [{type: Waypoint}]}\n", "next");
  ASSERT_EQ(game::AI::Waypoint::WaypointsCount(), 1);
  EXPECT_EQ(&game::AI::Waypoint::GetWaypoint(0)->object(), h.find("C"));
}

}  // namespace
