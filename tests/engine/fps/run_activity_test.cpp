// Running as an activity others can limit: start conditions, refused stops, and conditions
// that go with their owners.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/player_event_handler.h"
#include "engine/input/key_code.h"
#include "fps_world.h"

using fps_test::FpsWorld;
using fps_test::player_scene;

namespace {
// A component whose answers a test sets, counting how often it is asked.
struct RunGate : hf::Component {
  bool may_start = true;
  bool may_stop = true;
  int starts_asked = 0;
  // Both conditions are registered with this gate as their owner, which lets one unregister call
  // drop them together. The lambdas read the flags through `this` when asked, so a test can flip a
  // flag mid-run without registering again.
  void on_enable() override {
    auto* player = hf::engine().find_first<hf::PlayerEventHandler>();
    player->run().add_start_condition(*this, [this] {
      ++starts_asked;
      return may_start;
    });
    player->run().add_stop_condition(*this, [this] { return may_stop; });
  }
  void on_disable() override {
    // The handler may already be gone when the gate is disabled, and then there is nothing to
    // unregister from.
    if (auto* player = hf::engine().find_first<hf::PlayerEventHandler>()) player->unregister(*this);
  }
};
// Makes the type known by name, which `type: RunGate` in the scene text below relies on.
HF_COMPONENT(RunGate, "RunGate")

const std::string gated = player_scene(R"(
  - name: Gate
    components: [{type: RunGate}]
)");
}  // namespace

TEST(RunActivity, AStartConditionThatRefusesKeepsThePlayerWalking) {
  FpsWorld w(gated);
  auto& gate = w.comp<RunGate>("Gate");
  auto& legs = w.comp<hf::FirstPersonController>("Player");
  gate.may_start = false;
  w.hold('w');
  w.hold(hf::key_left_shift);
  w.run(1);
  EXPECT_FALSE(legs.running());
  // Physics steps last 1/50 s, so a second holds about 50 tries; 45 leaves some slack.
  EXPECT_GE(gate.starts_asked, 45);  // asked again at every step the player tries
  gate.may_start = true;
  w.frames(2);
  EXPECT_TRUE(legs.running());
}

TEST(RunActivity, ARunAlreadyGoingIsNotAskedAgain) {
  FpsWorld w(gated);
  auto& gate = w.comp<RunGate>("Gate");
  w.hold('w');
  w.hold(hf::key_left_shift);
  w.run(1);
  EXPECT_EQ(gate.starts_asked, 1);
  // Start conditions count only at the start, so refusing now must not end the run.
  gate.may_start = false;
  w.run(1);
  EXPECT_TRUE(w.comp<hf::FirstPersonController>("Player").running());
}

TEST(RunActivity, ARefusedStopKeepsThePlayerRunningAfterShiftIsLetGo) {
  FpsWorld w(gated);
  auto& gate = w.comp<RunGate>("Gate");
  auto& run = w.comp<hf::PlayerEventHandler>("Player").run();
  w.hold('w');
  w.hold(hf::key_left_shift);
  w.run(0.5);
  gate.may_stop = false;
  EXPECT_FALSE(run.try_stop());
  EXPECT_TRUE(run.active());
  w.let_go(hf::key_left_shift);
  w.run(0.5);
  EXPECT_TRUE(run.active());
  gate.may_stop = true;
  // Shift was let go long before, so the stop has to be tried again without a new key event.
  w.frames(2);
  EXPECT_FALSE(run.active());
}

TEST(RunActivity, ConditionsGoAwayWhenTheirOwnerUnregistersOrDies) {
  FpsWorld w(gated);
  auto& run = w.comp<hf::PlayerEventHandler>("Player").run();
  w.comp<RunGate>("Gate").may_start = false;
  EXPECT_FALSE(run.try_start());
  w.obj("Gate").set_active(false);  // unregisters
  EXPECT_TRUE(run.try_start());
  // Stopped again so that the next try_start begins from an idle activity.
  EXPECT_TRUE(run.try_stop());

  w.obj("Gate").set_active(true);
  w.comp<RunGate>("Gate").may_start = false;
  EXPECT_FALSE(run.try_start());
  // Destroyed without a word: its conditions are not asked any more.
  hf::PlayerActivity lone;
  {
    // This gate is never enabled, so no on_disable unregisters it; leaving the scope is all that
    // ends its condition.
    RunGate owner;
    lone.add_start_condition(owner, [] { return false; });
    EXPECT_FALSE(lone.try_start());
  }
  EXPECT_TRUE(lone.try_start());
}

TEST(RunActivity, StandingStillWithShiftHeldIsNotRunning) {
  FpsWorld w(gated);
  w.hold(hf::key_left_shift);
  w.run(0.5);
  EXPECT_FALSE(w.comp<hf::FirstPersonController>("Player").running());
  EXPECT_EQ(w.comp<RunGate>("Gate").starts_asked, 0);
}
