// Activators that act on their own from the start of their object's life.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "support/harness.h"
#include "world/delayed_invoker.h"

using hf::testing::Harness;

// Despite its name the component acts on the first frame and not on load, so Actor is still on
// right after start_text. Its active field is the state it sets, false when left out, which is why
// Kept stays on.
TEST(TimedActivators, SetActiveOnAwakeHidesItsObjectOnItsFirstFrame) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Actor, components: [{type: setActiveOnAwake}]}
  - {name: Kept, components: [{type: setActiveOnAwake, active: true}]}
)");
  EXPECT_TRUE(h.find("Actor")->active_self());
  h.frames(1);
  EXPECT_FALSE(h.find("Actor")->active_self());
  EXPECT_TRUE(h.find("Kept")->active_self());
}

TEST(TimedActivators, ActivateWithDelayWakesTheTargetAndAllItHoldsOnceTheTimePassesTheDelay) {
  // 0.25 s frames add up exactly: 2.0 is reached at frame 8, passed at frame 9.
  Harness h({.frame_time = 0.25});
  h.start_text(R"(
objects:
  - {name: Timer, components: [{type: activateWithDelay, activateThis: Lamp, delay: 2}]}
  - name: Lamp
    active: false
    children:
      - {name: Bulb, active: false, position: [0, 0, 5], components: [{type: BoxCollider}]}
  - name: Shade
    children:
      - {name: Cloth, active: false, position: [0, 0, 10], components: [{type: BoxCollider}]}
  - {name: ShadeTimer, components: [{type: activateWithDelay, activateThis: Shade, delay: 2}]}
)");
  // Casts a ray from the origin along z and tells whether the first thing hit lies within 1 of the
  // given depth; no hit counts as false. Probing colliders shows that the children really woke,
  // not just their parents.
  auto blocked_at = [](float z) {
    auto hit = hf::raycast({0, 0, 0}, {0, 0, 1}, 20);
    return hit && std::abs(hit->point.z - z) < 1;
  };
  h.frames(8);
  EXPECT_FALSE(blocked_at(4.5f));
  h.frames(1);
  EXPECT_TRUE(blocked_at(4.5f));  // the inactive target woke with its inactive child
  // The ray stops at the nearest collider, so Bulb at 5 has to go before Cloth at 10 can be hit.
  h.find("Lamp/Bulb")->set_active(false);
  EXPECT_TRUE(blocked_at(9.5f));  // an active target's inactive child woke too
}

TEST(TimedActivators, ActivateWithDelayCountsFromItsOwnFirstActiveFrame) {
  Harness h({.frame_time = 0.25});
  h.start_text(R"(
objects:
  - {name: Timer, active: false, components: [{type: activateWithDelay, activateThis: Lamp, delay: 1}]}
  - {name: Lamp, active: false}
)");
  // Ten frames are 2.5 s, well past the delay of 1, but the timer is off and none of them count.
  // Once it wakes, four frames reach 1.0 exactly and the fifth passes it.
  h.frames(10);
  h.find("Timer")->set_active(true);
  h.frames(4);
  EXPECT_FALSE(h.find("Lamp")->active_self());
  h.frames(1);
  EXPECT_TRUE(h.find("Lamp")->active_self());
}

TEST(TimedActivators, TimeActObjWaitsThenSwitchesOn) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Clock, components: [{type: TimeActObj, TimeOBJ: 1.5, OBJ: Door}]}
  - {name: Door, active: false}
)");
  h.run(1.45);
  EXPECT_FALSE(h.find("Door")->active_self());
  h.run(0.1);
  EXPECT_TRUE(h.find("Door")->active_self());
}

// Three senders share one target: Sender's message starts the delayed call, Quiet has no message,
// and Odd names one the target does not know. The last two have to pass without a log entry.
TEST(TimedActivators, TargetMSendsItsMessageOnceAndNeverComplains) {
  hf::LogCapture log;
  Harness h;
  h.start_text(R"(
objects:
  - {name: Sender, components: [{type: TargetM, Target: Invoker, TargetMessage: Invoke}]}
  - {name: Quiet, components: [{type: TargetM, Target: Invoker}]}
  - {name: Odd, components: [{type: TargetM, Target: Invoker, TargetMessage: NoSuchThing}]}
  - name: Invoker
    components:
      - type: Utility.DelayedInvoker
        delay: 0.5
        events: [{target: Lamp, call: SetActive, arg: true}]
  - {name: Lamp, active: false}
)");
  h.frames(1);
  EXPECT_FALSE(h.find("Lamp")->active_self());
  h.run(0.5);
  EXPECT_TRUE(h.find("Lamp")->active_self());
  EXPECT_EQ(log.count(hf::LogLevel::error) + log.count(hf::LogLevel::warning), 0);
}

TEST(TimedActivators, DelayedInvokerIsNotCancelledByStoppingSequences) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Invoker
    components:
      - type: Utility.DelayedInvoker
        events: [{target: Lamp, call: SetActive, arg: true}]
  - {name: Lamp, active: false}
)");
  auto* inv = h.find("Invoker")->get_component<game::Utility::DelayedInvoker>();
  inv->SetDelay(1);
  inv->Invoke();
  // The wait begun by Invoke is not among the sequences this stops, so Lamp still comes on between
  // 0.9 and 1.1 s.
  inv->stop_all_sequences();
  h.run(0.9);
  EXPECT_FALSE(h.find("Lamp")->active_self());
  h.run(0.2);
  EXPECT_TRUE(h.find("Lamp")->active_self());
}
