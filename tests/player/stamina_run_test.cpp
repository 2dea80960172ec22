// The run's budget, step by step: one physics step a frame (0.02 s), a run started and
// stopped through the player's run activity as the controller would.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fps/footsteps.h"
#include "engine/fps/player_event_handler.h"
#include "engine/render/blur.h"
#include "player/stamina_run.h"
#include "support/harness.h"

namespace {

class Stamina : public ::testing::Test {
 public:
  hf::testing::Harness h{{.frame_time = 0.02}};
  void start(float running_time, float threshold, float rest_rate = 1) {
    h.start_text(fmt::format(R"(
objects:
  - name: Body
    components:
      - {{type: PlayerEventHandler}}
      - {{type: AudioSource, play_on_awake: false}}
      - {{type: StaminaRun, PlayerCamera: Camera, SaundEffect: Body, Zvuk: sounds/heartbeat.wav, RunningTime: {}, RunThreshold: {}, RestRate: {}}}
      - {{type: Footsteps}}
  - name: Camera
    components: [{{type: Camera}}, {{type: Blur, enabled: false}}]
)",
                             running_time, threshold, rest_rate));
    h.frames(1);
  }
  hf::PlayerActivity& run() { return h.find("Body")->get_component<hf::PlayerEventHandler>()->run(); }
  game::StaminaRun& stamina() { return *h.find("Body")->get_component<game::StaminaRun>(); }
  float breathing() { return h.find("Body")->get_component<hf::Footsteps>()->breathing(); }
  bool blurred() { return h.find("Camera")->get_component<hf::Blur>()->enabled(); }
};

TEST_F(Stamina, ABudgetSpentToExactlyZeroIsExhaustion) {
  start(0.02f, 0);
  ASSERT_TRUE(run().try_start());
  h.frames(1);
  EXPECT_EQ(stamina().budget(), 0);
  EXPECT_FALSE(run().active());
  EXPECT_TRUE(blurred());
  h.run(1.05);  // RestRate seconds of blur
  EXPECT_FALSE(blurred());
}

TEST_F(Stamina, ARunStartsWithExactlyTheThresholdAndRunsOnBelowIt) {
  start(10, 10);
  EXPECT_TRUE(run().try_start()) << "a full budget equal to the threshold";
  h.frames(5);
  EXPECT_TRUE(run().active()) << "the threshold is not asked again during the run";
  run().try_stop();
  EXPECT_FALSE(run().try_start()) << "just below the threshold";
  // Refilling stops at the full budget.
  h.run(1);
  EXPECT_FLOAT_EQ(stamina().budget(), 10);
}

TEST_F(Stamina, ARefusedStopIsAskedAgainEachStepButGaspsAndBlursOnce) {
  start(0.1f, 0, 0.5f);
  int asked = 0;
  hf::GameObject& refuser = *h.find("Camera");
  run().add_stop_condition(refuser, [&] { return ++asked > 200; });
  ASSERT_TRUE(run().try_start());
  h.run(0.2);  // out of breath after 0.1 s
  EXPECT_TRUE(run().active());
  EXPECT_TRUE(blurred());
  int asked_then = asked;
  h.frames(10);
  EXPECT_EQ(asked - asked_then, 10) << "one stop asked for every step at 0";
  EXPECT_EQ(stamina().budget(), 0);
  // One recovery for the one exhaustion: the blur goes after its 0.5 s though the run goes on.
  h.run(0.4);
  EXPECT_TRUE(run().active());
  EXPECT_FALSE(blurred());
  // The gasp (3.2 s long) was played once, not again at every step.
  h.run(2.7);
  EXPECT_TRUE(run().active());
  EXPECT_FALSE(h.find("Body")->get_component<hf::AudioSource>()->is_playing());
  h.run(1);
  EXPECT_FALSE(run().active()) << "the stop is let through at last";
}

// The body's breathing is the share of the budget spent: it rises with the run, is full
// when the run is exhausted and dies away as the budget refills.
TEST_F(Stamina, TheBreathingFollowsTheSpentBudget) {
  start(1, 0, 0.5f);
  EXPECT_EQ(breathing(), 0);
  ASSERT_TRUE(run().try_start());
  h.run(0.5);
  EXPECT_NEAR(breathing(), 0.5f, 0.03f);
  h.run(0.52);  // a step past the end of the budget
  EXPECT_FALSE(run().active());
  EXPECT_NEAR(breathing(), 1, 0.03f) << "just out of breath";
  h.run(1);
  EXPECT_NEAR(breathing(), 0.5f, 0.03f) << "a second's rest at half a second a second";
  h.run(1.2);
  EXPECT_EQ(breathing(), 0) << "the budget full again";
}

}  // namespace
