// The monsters' senses: sight through gaps and past blockers, hearing one provider a frame
// with a rest between passes, the player's loudness at the tuned distances with the real
// controller, touch counted once, and damage reported by a trigger's call.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "monsters/audio_sensor.h"
#include "monsters/player_audio_sensor_data_provider.h"
#include "monsters/touch_sensor.h"
#include "monsters/visual_sensor.h"
#include "sense_log.h"
#include "support/harness.h"

namespace {

using game::Sensors::VisualSensor;
using hf::Vec3;

// An eye 1.5 m up at the origin looking over a floor (on a layer sight ignores) at a body
// 5 m ahead; BLOCKERS are the walls between, POINTS the body's visibility points.
constexpr const char* kSight = R"(
objects:
  - name: Floor
    layer: 9
    position: [0, -0.5, 0]
    components: [{{type: BoxCollider, size: [40, 1, 40]}}]
  - name: Log
    components: [{{type: SenseLog}}]
  - name: Eye
    layer: "Ignore Raycast"
    position: [0, 1.5, 0]
    components:
      - {{type: SphereCollider, isTrigger: true, radius: 8}}
      - type: VisualSensor
        minHole: 0.3
        visibilityBlockers: [Default]
        onBecomeVisible: [{{target: Log, call: Saw, pass: true}}]
        onBecomeInvisible: [{{target: Log, call: Lost, pass: true}}]
  - name: Body
    layer: PlayerBody
    position: [0, 0, 5]
    components:
      - {{type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}}
      - {{type: VisualSensorDataProvider, visibilityPoints: {points}}}
{blockers}
)";

// Builds one scene entry for a wall 0.2 m thick at z 3, between the eye at z 0 and the body at z
// 5. The text starts with a line break and ends without one, so entries can be joined and a caller
// can append further keys to the last. The name comes from the centre in tenths of a metre plus
// 100, which keeps a minus sign out of it for the positions used here: x -2.75 gives 72.
std::string wall(float x, float y, float width, float height) {
  return fmt::format(R"(
  - name: Wall{}{}
    position: [{}, {}, 3]
    components: [{{type: BoxCollider, size: [{}, {}, 0.2]}}])",
                     int(x * 10 + 100), int(y * 10 + 100), x, y, width, height);
}

// Two walls side by side with a gap of `gap` metres between them around x = 0, tall enough
// to hide everything.
std::string slot(float gap) { return wall(-2.5f - gap / 2, 1.5f, 5, 3) + wall(2.5f + gap / 2, 1.5f, 5, 3); }

// Holds the harness for the sight tests. The log and the eye are looked up by name on each call,
// because a test may load several scenes in turn and each brings its own Log and Eye. Both
// accessors need start() to have run.
class Sight : public ::testing::Test {
 protected:
  // The scene text goes through fmt here, which is why its literal braces are doubled, unlike in
  // the scenes below that are handed straight to start_text. Empty blockers leave the space
  // between eye and body open.
  void start(const std::string& points, const std::string& blockers) {
    h.start_text(fmt::format(kSight, fmt::arg("points", points), fmt::arg("blockers", blockers)));
  }
  probe::SenseLog& log() { return *h.find("Log")->get_component<probe::SenseLog>(); }
  VisualSensor& eye() { return *h.find("Eye")->get_component<VisualSensor>(); }
  hf::testing::Harness h;
};

// Loads one scene per row and expects the body to be reported once or not at all. One clear
// visibility point is enough for the body to count as seen.
TEST_F(Sight, WhatIsSeenThroughGapsAndPastBlockers) {
  struct Case {
    const char* name;
    std::string points;
    std::string blockers;
    bool seen;
  };
  // Head, chest and foot heights of a body 1.8 m tall, relative to its origin on the floor.
  const std::string three = "[[0, 1.6, 0], [0, 1.0, 0], [0, 0.3, 0]]";
  for (const Case& c : {
           // From the eye at 1.5 m, the line to the head point passes the wall plane at 1.5 + 0.1
           // * 3/5 = 1.56 m, above the low wall's 1.2 m top, while the line to the lowest point
           // passes at 0.78 m and is blocked. The two slots lie on either side of 0.6 m, twice
           // minHole: a gap of 0.5 m hides the body, one of 0.8 m shows it.
           Case{"open floor", three, "", true},
           Case{"a low wall hides the legs, the head is clear", three, wall(0, 0.6f, 4, 1.2f), true},
           Case{"a high wall hides all", three, wall(0, 1.5f, 4, 3), false},
           Case{"no points", "[]", "", false},
           Case{"a slot narrower than the sphere", three, slot(0.5f), false},
           Case{"a window wider than the sphere", three, slot(0.8f), true},
       }) {
    SCOPED_TRACE(c.name);
    start(c.points, c.blockers);
    // Runs well past the first sighting, so a sensor that reported the same body again on later
    // frames would push the count above one.
    h.frames(20);
    EXPECT_EQ(log().count("saw"), c.seen ? 1 : 0);  // a change is told once
    EXPECT_EQ(log().count("lost"), 0);
    EXPECT_EQ(eye().VisibleCount(), c.seen ? 1 : 0);
    // An index below zero or equal to the count must give null rather than read outside the list.
    // In the unseen rows the second call asks for index 0 of an empty list.
    EXPECT_EQ(eye().GetVisible(-1), nullptr);
    EXPECT_EQ(eye().GetVisible(eye().VisibleCount()), nullptr);
    if (c.seen) {
      EXPECT_EQ(&eye().GetVisible(0)->object(), h.find("Body"));
    }
  }
}

// Takes sight away in two ways, first by moving the body out of the eye's trigger sphere, then by
// raising a wall while the body stays inside it.
TEST_F(Sight, LeavingTheVolumeEndsBeingSeenAtOnceAndHidingBehindAWallToo) {
  // The appended key lands in the wall's own entry, so the wall is loaded inactive and blocks
  // nothing until it is switched on below.
  start("[[0, 1.6, 0]]", wall(0, 1.5f, 4, 3).replace(0, 0, "") + "\n    active: false");
  h.frames(5);
  ASSERT_EQ(log().count("saw"), 1);
  // At z 20 the body is far outside the sphere of radius 8, and the loss has to be told within a
  // single frame.
  h.find("Body")->transform().set_position({0, 0, 20});
  h.frames(1);
  EXPECT_EQ(log().count("lost"), 1);
  // Coming back must count as a new sighting, so the earlier loss has to have cleared the body
  // from the visible list.
  h.find("Body")->transform().set_position({0, 0, 5});
  h.frames(3);
  EXPECT_EQ(log().count("saw"), 2);
  // wall(0, 1.5, ...) is named from 0 * 10 + 100 and 1.5 * 10 + 100, hence Wall100115. The body
  // has not moved since it was seen, so the wall alone accounts for the second loss.
  h.find(fmt::format("Wall{}{}", 100, 115))->set_active(true);
  h.frames(2);
  EXPECT_EQ(log().count("lost"), 2);
  EXPECT_EQ(eye().VisibleCount(), 0);
}

// The walls end at x -0.6 and 0.6, leaving a doorway 1.2 m wide at z 3. Behind it Mist, a trigger
// box, fills z 3.5 to 4.5 across the line of sight. PlayerBody is among the blockers too, so the
// test also checks that the body being looked at does not hide its own points.
TEST(SightOfThePlayer, EachPointIsSweptClearThroughADoorwayPastATriggerVolumeAndTheBody) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Floor
    layer: 9
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - name: WallLeft
    position: [-2.6, 1.25, 3]
    components: [{type: BoxCollider, size: [4, 2.5, 0.2]}]
  - name: WallRight
    position: [2.6, 1.25, 3]
    components: [{type: BoxCollider, size: [4, 2.5, 0.2]}]
  - name: Mist
    position: [0, 1, 4]
    components: [{type: BoxCollider, isTrigger: true, size: [3, 2, 1]}]
  - name: Eye
    layer: "Ignore Raycast"
    position: [0, 1.5, 0]
    components:
      - {type: SphereCollider, isTrigger: true, radius: 9}
      - {type: VisualSensor, visibilityBlockers: [Default, PlayerBody]}
  - prefab: prefabs/player.prefab
    name: PlayerRig
    position: [0, 0, 6]
)");
  h.frames(5);
  auto& eye = *h.find("Eye")->get_component<VisualSensor>();
  hf::GameObject& body = *h.find("PlayerRig/Player");
  auto* provider = body.get_component<game::Sensors::VisualSensorDataProvider>();
  ASSERT_EQ(provider->VisiblityPointsCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Visibility points are local to the body, so they are turned into world positions before the
    // eye tests the line to them.
    EXPECT_TRUE(eye.clear_line_to(body.transform().transform_point(provider->GetVisibilityPoint(i))));
  }
  EXPECT_EQ(eye.VisibleCount(), 1);
  // Beside the doorway the wall hides every point.
  body.transform().set_position({-2.5f, 0, 6});
  // The body is still within the eye's radius of 9, so the loss comes from the wall: a line from x
  // 0 to x -2.5 at z 6 crosses z 3 at x -1.25, inside the left wall's span of -4.6 to -0.6.
  h.frames(2);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(eye.clear_line_to(body.transform().transform_point(provider->GetVisibilityPoint(i))));
  EXPECT_EQ(eye.VisibleCount(), 0);
}

// All three providers stand 1 m from the ear, inside its radius of 5. With a threshold of 10, A
// and B at volume 20 are reported and Quiet at 9 is not, though asking it still takes up a frame
// of the pass.
TEST(Hearing, EachLoudProviderIsHeardOncePerPassOneFrameApartWithARestBetweenPasses) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Log
    components: [{type: SenseLog}]
  - name: Ear
    layer: "Ignore Raycast"
    components:
      - {type: SphereCollider, isTrigger: true, radius: 5}
      - {type: AudioSensor, threshold: 10, onDetected: [{target: Log, call: Heard, pass: true}]}
  - name: A
    position: [1, 0, 0]
    components:
      - {type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
      - {type: LoudThing, volume: 20}
  - name: B
    position: [-1, 0, 0]
    components:
      - {type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
      - {type: LoudThing, volume: 20}
  - name: Quiet
    position: [0, 0, 1]
    components:
      - {type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
      - {type: LoudThing, volume: 9}
)");
  h.run(2);
  auto& log = *h.find("Log")->get_component<probe::SenseLog>();
  // Stops the test here if fewer than two full passes were logged, since the checks below index
  // and copy the first four entries.
  ASSERT_GE(log.entries.size(), 4u);
  const double frame = 1.0 / 60;
  // Passes go A, B, Quiet (too quiet to report), then rest.
  std::vector<std::string> who;
  for (auto& e : log.entries) who.push_back(e.who);
  EXPECT_EQ(std::vector<std::string>(who.begin(), who.begin() + 4), (std::vector<std::string>{"A", "B", "A", "B"}));
  EXPECT_NEAR(log.entries[1].time - log.entries[0].time, frame, 1e-6);
  // After B, one frame to ask Quiet, one more to end the pass, then the 0.3 s rest.
  double gap = log.entries[2].time - log.entries[1].time;
  // With the 0.3 s rest the gap must lie between about 0.333 s and 0.35 s. The spare frame in the
  // upper bound allows for the rest running out between two frames and being noticed on the next.
  EXPECT_GE(gap, 2 * frame + game::Sensors::AudioSensor::kPause - 1e-6);
  EXPECT_LE(gap, 3 * frame + game::Sensors::AudioSensor::kPause + 1e-6);
}

// The player prefab's own loudness, walking and running with the real controller, at the
// distances its curves are tuned for: a walk within 2.5 m, a run within 7 m.
TEST(Hearing, ThePlayerIsHeardWalkingWithinTwoAndAHalfMetresAndRunningWithinSeven) {
  hf::testing::Harness h;
  // Set before the scene loads. With this value the body walks until left shift goes down and then
  // runs, as the two speed checks below confirm.
  h.prefs().set_int("RUN", 1);
  h.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
)");
  auto* body = h.find("PlayerRig/Player");
  auto* voice = body->get_component<game::Sensors::PlayerAudioSensorDataProvider>();
  constexpr float threshold = 1;  // the monsters' hearing threshold
  // Asks how loud the player is for a listener the given distance to the side. The distance is
  // taken from the body's position at the time of the call, so the ground it has covered does not
  // matter.
  auto heard_at = [&](float metres) {
    return voice->GetVolume(body->transform().position() + Vec3{metres, 0, 0}) >= threshold;
  };
  h.frames(10);
  EXPECT_FALSE(heard_at(0.5f));  // standing still is silent
  h.script("0 axis Vertical 1");
  h.run(1);
  // Speed is checked first because the hearing distances that follow belong to this pace; at
  // another speed they would mean nothing.
  ASSERT_NEAR(glm::length(body->get_component<hf::CharacterController>()->velocity()), 2.2f, 0.05f);
  // The two probes sit 0.2 m on either side of the 2.5 m limit, and the running pair below does
  // the same around 7 m.
  EXPECT_TRUE(heard_at(2.3f));
  EXPECT_FALSE(heard_at(2.7f));
  // The forward axis set earlier is still held, so the key alone takes the body from 2.2 to 4.5
  // m/s.
  h.script("0 key_down left shift");
  h.run(1);
  ASSERT_NEAR(glm::length(body->get_component<hf::CharacterController>()->velocity()), 4.5f, 0.05f);
  EXPECT_TRUE(heard_at(6.8f));
  EXPECT_FALSE(heard_at(7.2f));
}

// Hand carries two colliders on one body, so a single move brings both into the skin's volume and
// a single move takes both out. The sensor must fold each pair into one event.
TEST(Touch, ComingInTwiceWithoutLeavingIsOneTouchAndLeavingUncountedTellsNothing) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Log
    components: [{type: SenseLog}]
  - name: Skin
    layer: "Ignore Raycast"
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - type: TouchSensor
        onTouchStart: [{target: Log, call: Touched, pass: true}]
        onTouchEnd: [{target: Log, call: Left, pass: true}]
  - name: Hand
    position: [5, 0, 0]
    components:
      - {type: BoxCollider, size: [0.4, 0.4, 0.4]}
      - {type: SphereCollider, radius: 0.3, center: [0, 0.5, 0]}
      - {type: Rigidbody, isKinematic: true}
      - {type: TouchSensorDataProvider}
  - name: Stranger
    position: [0, 0, 5]
    components:
      - {type: BoxCollider, size: [0.4, 0.4, 0.4]}
      - {type: Rigidbody, isKinematic: true}
)");
  auto& log = *h.find("Log")->get_component<probe::SenseLog>();
  // Puts the box and the sphere inside the skin's volume, which reaches 1 m from the origin on
  // each axis.
  h.find("Hand")->transform().set_position({0, 0, 0});
  h.frames(3);
  EXPECT_EQ(log.count("touched"), 1);
  h.find("Hand")->transform().set_position({5, 0, 0});
  h.frames(3);
  EXPECT_EQ(log.count("left"), 1);
  // One that came in without a provider and is given one inside leaves unnoticed.
  h.find("Stranger")->transform().set_position({0, 0, 0});
  h.frames(3);
  // The provider arrives after the entry has passed uncounted. On the way out the sensor can find
  // a provider on the object, but with no touch on record it must not report an end.
  h.find("Stranger")->add_component<game::Sensors::TouchSensorDataProvider>();
  h.find("Stranger")->transform().set_position({0, 0, 5});
  h.frames(3);
  EXPECT_EQ(log.count("touched"), 1);
  EXPECT_EQ(log.count("left"), 1);
}

// The monster has no collider, so damage reaches it through the tripwire, whose onEnter passes the
// entering object to HandleDamage. The sensor then reports that object if it carries a damage
// provider.
TEST(Damage, ATripwiresCallReportsTheObjectsProviderAndIgnoresOneWithout) {
  hf::testing::Harness h;
  h.start_text(R"(
objects:
  - name: Log
    components: [{type: SenseLog}]
  - name: Monster
    components:
      - {type: DamageSensor, onDamage: [{target: Log, call: Hurt, pass: true}]}
  - name: Tripwire
    layer: "Ignore Raycast"
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: Utility.Trigger, onEnter: [{target: "Monster#DamageSensor", call: HandleDamage, pass: true}]}
  - name: Walker
    position: [5, 0, 0]
    components:
      - {type: CharacterController, radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
      - {type: DamageSensorDataProvider}
  - name: Crate
    position: [0, 0, 5]
    components:
      - {type: BoxCollider, size: [0.4, 0.4, 0.4]}
      - {type: Rigidbody, isKinematic: true}
)");
  auto& log = *h.find("Log")->get_component<probe::SenseLog>();
  // The crate goes first, while the log is empty, so a report caused by an object without a
  // provider would show up as a count other than zero.
  h.find("Crate")->transform().set_position({0, 0, 0});
  h.frames(2);
  EXPECT_EQ(log.count("hurt"), 0);
  h.find("Walker")->transform().set_position({0, 0, 0});
  h.frames(2);
  ASSERT_EQ(log.count("hurt"), 1);
  // The crate is still in the volume, so the name confirms that the report is about the walker
  // that has just come in.
  EXPECT_EQ(log.entries.back().who, "Walker");
}

}  // namespace
