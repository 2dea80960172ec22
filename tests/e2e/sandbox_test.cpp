// The sandbox played with the keyboard: the player walks onto the floor pads and the room's
// lights swap, walks up to an orb of the gaze gallery until it reacts, pushes a crate and walks
// under the corridor's low ceiling, and tries each piece of the animation bay.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "support/harness.h"

namespace {

class Sandbox : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  void SetUp() override {
    game.start("Sandbox");
    game.frames(1);
  }
  // Holds `key` for `seconds` of game time.
  void hold(const std::string& key, double seconds) {
    game.script("0 key_down " + key + "\n" + std::to_string(seconds) + " key_up " + key + "\n");
    game.run(seconds + 0.05);
  }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  hf::Vec3 at(const std::string& path) { return game.find(path)->transform().position(); }
  // Puts the player at `x, z` of the bay's floor, facing its far wall as they arrive.
  void stand_in_bay(float x, float z) {
    game.find("PlayerRig/Player")->transform().set_position({x, 0, z});
    game.frames(2);
  }
  template <class T>
  T& comp(const std::string& path) {
    return *game.find(path)->get_component<T>();
  }
  int clones_of(const std::string& name) {
    int n = 0;
    for (auto& root : game.engine().scene().roots())
      if (root->name() == name + "(Clone)") ++n;
    return n;
  }
};

TEST_F(Sandbox, WalkingOntoThePadsSwapsTheRoomsLights) {
  ASSERT_TRUE(shown("Lights/Warm"));
  ASSERT_FALSE(shown("Lights/Cool"));
  hold("d", 1.15);  // 2.5 m to the right
  hold("w", 1.25);  // and onto the cool pad
  EXPECT_TRUE(shown("Lights/Cool"));
  EXPECT_FALSE(shown("Lights/Warm"));
  hold("a", 2.3);  // across to the warm pad: the pads stay armed
  EXPECT_TRUE(shown("Lights/Warm"));
  EXPECT_FALSE(shown("Lights/Cool"));
}

TEST_F(Sandbox, AnOrbLookedAtFromCloseByMakesItsCopyUntilTheGazeLeaves) {
  hold("a", 1.36);  // in line with the Create orb, 3 m to the left
  hold("w", 3.0);   // still too far away: the orb is seen but out of reach
  EXPECT_EQ(clones_of("Ghost"), 0);
  EXPECT_TRUE(shown("Gallery/Create/Standby"));
  hold("w", 2.5);  // up to its pedestal
  EXPECT_EQ(clones_of("Ghost"), 1);
  EXPECT_FALSE(shown("Gallery/Create/Standby"));
  hold("d", 0.6);  // the gaze slides off the orb
  game.run(0.6);
  EXPECT_EQ(clones_of("Ghost"), 0);
  EXPECT_TRUE(shown("Gallery/Create/Standby"));
}

TEST_F(Sandbox, WalkingIntoACratePushesItAhead) {
  const hf::Vec3 start = at("Crates/PushMe");
  hold("w", 2.0);
  const hf::Vec3 now = at("Crates/PushMe");
  EXPECT_GT(now.z - start.z, 1.0f);
  EXPECT_LT(at("PlayerRig/Player").z, now.z);  // still in front of the player
}

TEST_F(Sandbox, ThePlayerWalksUnderTheCorridorsLowStretchOfCeiling) {
  hf::GameObject* low = game.find("Corridor/LowCeiling");
  ASSERT_TRUE(low);
  // Lower than the player plus a step, higher than the player.
  float underside = low->transform().position().y - low->transform().local_scale().y / 2;
  ASSERT_LT(underside, 2.1f);
  ASSERT_GT(underside, 1.9f);
  game.find("PlayerRig/Player")->transform().set_position({0, 0, 10});  // in the corridor's mouth
  game.frames(1);
  hold("w", 2.5);
  hf::Vec3 player = at("PlayerRig/Player");
  EXPECT_GT(player.z, 14.5f);  // out the far side
  EXPECT_NEAR(player.y, 0, 0.05f);
}

// ---- the animation bay ----

TEST_F(Sandbox, TheGatePadByTheRampSendsThePlayerIntoTheBay) {
  game.find("PlayerRig/Player")->transform().set_position({5.6f, 0, -6.1f});
  game.frames(2);
  hold("w", 0.7);  // still walking as they land by the bay's near wall
  EXPECT_NEAR(at("PlayerRig/Player").x, 17, 0.3f);
  EXPECT_GT(at("PlayerRig/Player").z, -7.2f);
  EXPECT_LT(at("PlayerRig/Player").z, -5.5f);
  EXPECT_FALSE(game.find("BayGate"));  // the pair is used up
}

TEST_F(Sandbox, TheBayDoorSwingsOpenOnItsClipAndItsLastKeyBangsIt) {
  stand_in_bay(13.2f, -5.6f);
  auto& slam = comp<hf::AudioSource>("BayDoor");
  hold("w", 0.5);  // onto the door's pad
  EXPECT_TRUE(comp<hf::Animation>("BayDoor").is_playing("door_swing"));
  EXPECT_FALSE(slam.is_playing());
  game.run(1.2);
  EXPECT_TRUE(slam.is_playing());  // the event at the clip's end
  EXPECT_NEAR(hf::angle_between(game.find("BayDoor")->transform().local_rotation(), hf::euler(0, -95, 0)), 0, 1);
}

TEST_F(Sandbox, TheHangingLampCrossFadesIntoASpinWhileThePlayerStandsOnItsPad) {
  stand_in_bay(15.3f, -5.6f);
  auto& lamp = comp<hf::Animation>("BaySwing");
  EXPECT_TRUE(lamp.is_playing("sway"));
  hold("w", 0.5);
  game.run(1);
  EXPECT_TRUE(lamp.is_playing("spin"));
  EXPECT_FALSE(lamp.is_playing("sway"));
  hold("s", 0.6);  // off the pad: back to swaying
  game.run(1);
  EXPECT_TRUE(lamp.is_playing("sway"));
  EXPECT_FALSE(lamp.is_playing("spin"));
}

TEST_F(Sandbox, TheFiguresButtonsMakeItWalkRunAndStand) {
  stand_in_bay(17.5f, -5.2f);
  auto& figure = comp<hf::Animator>("BayFigure");
  ASSERT_TRUE(figure.current_state().is_name("Idle"));
  struct Step {
    const char* button;
    float velocity;
    const char* state;
  };
  for (Step step : {Step{"Walk", 1.5f, "Walk"}, Step{"Run", 4, "Run"}, Step{"Stop", 0, "Idle"}}) {
    SCOPED_TRACE(step.button);
    game.click("BayFigureStand/" + std::string(step.button));
    game.run(2);  // from a run it pulls up (Stop) before it stands
    EXPECT_FLOAT_EQ(figure.get_float("Velocity"), step.velocity);
    EXPECT_TRUE(figure.current_state().is_name(step.state));
  }
}

TEST_F(Sandbox, ClickingTheBaySwitchTurnsItsLampOnAndOff) {
  stand_in_bay(19.6f, -4.4f);
  ASSERT_FALSE(shown("BayLamp"));
  game.click("BaySwitch/Off");
  game.run(0.2);
  EXPECT_TRUE(shown("BayLamp"));
  EXPECT_TRUE(shown("BaySwitch/On"));
  game.click("BaySwitch/On");
  game.run(0.2);
  EXPECT_FALSE(shown("BayLamp"));
  EXPECT_TRUE(shown("BaySwitch/Off"));
}

TEST_F(Sandbox, TheOrbInsideTheTriggerVolumeStillAnswersTheGaze) {
  stand_in_bay(21, -5.6f);
  EXPECT_FALSE(shown("BayOrb/Halo"));  // too far away yet
  hold("w", 0.7);                      // up to the volume's edge, still outside it
  ASSERT_LT(at("PlayerRig/Player").z, -3.0f);
  EXPECT_TRUE(shown("BayOrb/Halo"));
}

}  // namespace
