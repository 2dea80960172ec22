// The arena player's health and its walking lesson, on the simpler character motor.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/fps/character_motor.h"
#include "engine/input/key_code.h"
#include "npc/player_health.h"
#include "support/harness.h"

namespace {

// The floor is 1 m thick and centred at -0.5, so its top lies at y = 0, where the walker stands.
// The motor's speeds of 6, 5 and 5 are the base for the numbers in the steps test, and the audio
// source does not start by itself, so a sound there comes from the steps.
const char* arena = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60]}]
  - name: Walker
    tag: Player
    components:
      - {type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - {type: CharacterMotor, max_forward_speed: 6, max_backwards_speed: 5, max_sideways_speed: 5}
      - {type: AudioSource, clip: sounds/footstep_1.wav, play_on_awake: false}
      - {type: StepsHandlerExample}
      - {type: PlayerHealth}
)";

TEST(PlayerHealth, AtZeroItStaysAtZeroOnLayerNineWithoutControl) {
  hf::testing::Harness game;
  game.start_text(arena);
  // Two frames pass before the first message, so that the components have started.
  game.frames(2);
  hf::GameObject& walker = *game.find("Walker");
  auto& health = *walker.get_component<game::PlayerHealth>();
  hf::send_message(walker, "SubtractHealth", 60.0f);
  game.frames(1);
  EXPECT_FLOAT_EQ(health.health, 40);
  EXPECT_TRUE(walker.get_component<hf::CharacterMotor>()->can_control);
  // 40 - 55 would be -15; the health must stop at 0. This is also the hit that moves the walker to
  // layer 9 and takes its control away, while the first one, which left 40, did neither.
  hf::send_message(walker, "SubtractHealth", 55.0f);
  game.frames(1);
  EXPECT_FLOAT_EQ(health.health, 0);
  EXPECT_EQ(walker.layer(), 9);
  EXPECT_FALSE(walker.get_component<hf::CharacterMotor>()->can_control);
}

TEST(StepsHandlerExample, ShiftSlowsEveryDirectionAndSilencesTheSteps) {
  hf::testing::Harness game;
  game.start_text(arena);
  game.frames(2);
  hf::GameObject& walker = *game.find("Walker");
  auto& motor = *walker.get_component<hf::CharacterMotor>();
  auto& steps = *walker.get_component<hf::AudioSource>();

  // Shift goes down before W, so the walk is slow from its first frame and no step has a chance to
  // sound.
  game.input().press_key(hf::key_left_shift);
  game.input().press_key('w');
  game.run(1);
  // Each limit falls by 3 while shift is held: 6 to 3, and 5 to 2 backwards and sideways.
  EXPECT_FLOAT_EQ(motor.max_forward_speed, 3);
  EXPECT_FLOAT_EQ(motor.max_backwards_speed, 2);
  EXPECT_FLOAT_EQ(motor.max_sideways_speed, 2);
  EXPECT_GT(walker.transform().position().z, 1);  // it walks, quietly
  EXPECT_FALSE(steps.is_playing());

  // W stays pressed, so the walker keeps moving, and two frames are enough for the full speed and
  // the step sound to return.
  game.input().release_key(hf::key_left_shift);
  game.frames(2);
  EXPECT_FLOAT_EQ(motor.max_forward_speed, 6);
  EXPECT_TRUE(steps.is_playing());
}

}  // namespace
