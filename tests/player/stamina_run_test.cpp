// The run's budget, step by step: one physics step a frame (0.02 s), a run started and
// stopped through the player's run activity as the controller would.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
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
  - name: Camera
    components: [{{type: Camera}}, {{type: Blur, enabled: false}}]
)",
                             running_time, threshold, rest_rate));
    h.frames(1);
  }
  hf::PlayerActivity& run() { return h.find("Body")->get_component<hf::PlayerEventHandler>()->run(); }
  game::StaminaRun& stamina() { return *h.find("Body")->get_component<game::StaminaRun>(); }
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

}  // namespace
