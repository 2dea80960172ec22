// The statue intro.
#include "engine/anim/animation.h"
#include "scene_run.h"

namespace {

// Plays the statue intro in a small scene and follows it through three moments, at 2, 7 and 8
// seconds. Each run_until carries on from where the previous step stopped, while the time it
// returns is counted from the scene's start, so the waits must stay in story order. What is active
// is checked right after each wait, before the next part can change it.
class CameraIneractiveTest : public SceneRun {};

TEST_F(CameraIneractiveTest, TheStatueWakesThenGivesWayToTheTwoMonsters) {
  start(R"(
objects:
  - {name: View, children: [{name: PlayerCamera1}, {name: PlayerCamera2}]}
  - {name: CameraIntro, active: false}
  - {name: Sound, active: false}
  - {name: Target, active: false}
  - {name: Statue}
  - name: StatueBody
    components: [{type: Animation, enabled: false, play_automatically: false}]
  - {name: AI01, active: false}
  - {name: AI02, active: false}
  - name: Intro
    components:
      - {type: CameraIneractive, PlayerCamera1: View/PlayerCamera1, PlayerCamera2: View/PlayerCamera2,
         AIStart: "StatueBody#Animation", CameraIntro: CameraIntro, AIStatuya: Statue,
         AI01: AI01, AI02: AI02, TargetM2: Target, SaundS: Sound}
)");
  game.frames(1);
  EXPECT_TRUE(active("CameraIntro"));
  EXPECT_FALSE(active("View/PlayerCamera2"));
  auto& animator = *game.find("StatueBody")->get_component<hf::Animation>();
  // The Animation starts disabled in the scene text, so its enabled flag going true marks the
  // waking.
  auto wakes = run_until([&] { return animator.enabled(); }, 5);
  ASSERT_TRUE(wakes);
  EXPECT_NEAR(*wakes, 2, 2.5 * frame);
  EXPECT_TRUE(active("Sound"));

  auto back = run_until([&] { return active("View/PlayerCamera1"); }, 10);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back, 7, 2.5 * frame);
  EXPECT_TRUE(active("Target"));
  EXPECT_FALSE(active("CameraIntro"));
  EXPECT_TRUE(active("Statue"));

  auto monsters = run_until([&] { return active("AI01"); }, 10);
  ASSERT_TRUE(monsters);
  // One second after the view came back at 7.
  EXPECT_NEAR(*monsters, 8, 2.5 * frame);
  EXPECT_TRUE(active("AI02"));
  EXPECT_FALSE(active("Statue"));
  EXPECT_FALSE(active("StatueBody"));
}

}  // namespace
